#pragma once

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

/// The one plain background of all the menu pages, which each of them colours in its own way.
struct MenuBackground {
    /// How bright the main menu stays under the pause page.
    static constexpr double DIMMED = 0.25;

    SceneSprite* menu_bg = nullptr;

    void init(GuiScene& scene);
    /// In the colour that it has.
    void showOpaque();
    /// Opaque, in a darker shade of the colour that it has.
    void showDimmed();
    /// Half-transparent black, over the world of a run.
    void showShade();
    void showUnchanged() { menu_bg->visible = true; }
    void hide() { menu_bg->visible = false; }

    static const MemberTable& recordMembers();
};

} // namespace pelvorn
