#pragma once

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

/// Covers the menus while an advertisement loads.
struct AdWaitPage {
    SceneNode* menu_ads_node = nullptr;
    SceneSprite* menu_ads_txt_sprite = nullptr;

    void init(GuiScene& scene);

    static const MemberTable& recordMembers();
};

} // namespace pelvorn
