#pragma once

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

/// What covers the interface: the logo and title pages, which the logic fades at launch, and the veil of a lock.
class TitlePages {
public:
    explicit TitlePages(GuiScene& scene) : scene_(scene) {}

    SceneNode* gameLogoNode = nullptr;
    SceneNode* gameTitleNode = nullptr;
    SceneNode* loading_node = nullptr;

    void init();

    static const MemberTable& recordMembers();

private:
    SceneNode* createPage();
    /// The offsets are those on a stage of the design size.
    void addPicture(SceneNode& page, std::string_view textureId, double x, double y);

    GuiScene& scene_;
};

} // namespace pelvorn
