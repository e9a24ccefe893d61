/*
 * Builds three stage-wide layers under the GPU scene's root instead of `guiNode`, so hiding or
 * scaling `guiNode` does not touch them.
 */
#include "game/components/gui/TitlePages.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double TITLE_TEXT_X = -100;
constexpr double TITLE_HERO_X = 240;
constexpr double VEIL_ALPHA = 0.32;

} // namespace

void TitlePages::init() {
    gameLogoNode = createPage();
    addPicture(*gameLogoNode, "gui_atlas_logo", 0, 0);

    gameTitleNode = createPage();
    // Transparent but visible, so a fade has only the alpha to change.
    gameTitleNode->alpha = 0;
    addPicture(*gameTitleNode, "gui_atlas_splashscreen_txt", TITLE_TEXT_X, 0);
    addPicture(*gameTitleNode, "gui_atlas_shop_hero_cowboy", TITLE_HERO_X, 0);

    loading_node = scene_.createStageLayer(GuiScene::SHOWN);
    SceneSprite* veil = scene_.createBackground("gui_atlas_shop_bg", loading_node, GuiScene::SHOWN);
    setBrightness(*veil, 0);
    veil->alpha = VEIL_ALPHA;
}

SceneNode* TitlePages::createPage() {
    SceneNode* page = scene_.createStageLayer(GuiScene::SHOWN);
    scene_.createBackground("gui_atlas_preloader_bg", page, GuiScene::SHOWN);
    return page;
}

void TitlePages::addPicture(SceneNode& page, std::string_view textureId, double x, double y) {
    const StageMetrics& stage = scene_.frame.stage;
    // The offsets stretch with each axis, but the picture is scaled by height alone and keeps its
    // proportions. With a design size of 800 x 480, a stage of 1200 x 480 gives sx = 1.5 and sy =
    // 1: the hero stands at 360, unscaled.
    const double sx = stage.stageCenterX / (DESIGN_WIDTH * 0.5);
    const double sy = stage.stageCenterY / (DESIGN_HEIGHT * 0.5);
    scene_.createSprite(textureId, x * sx, y * sy, &page, GuiScene::SHOWN)->setScale(sy, sy);
}

const MemberTable& TitlePages::recordMembers() {
    static const MemberTable table = Members<TitlePages>("TitlePages").field("loading_node", &TitlePages::loading_node);
    return table;
}

} // namespace pelvorn
