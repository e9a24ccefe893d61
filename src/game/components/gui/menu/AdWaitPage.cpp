/*
 * Builds the waiting page under the shared menu node, with a text sprite at the centre created
 * after the background.
 */
#include "game/components/gui/menu/AdWaitPage.h"

#include "platform/script/Members.h"

namespace pelvorn {

void AdWaitPage::init(GuiScene& scene) {
    // Both children are created as shown, so the visibility of this one node governs the whole
    // page.
    menu_ads_node = scene.createNode(0, 0, scene.menu_node);
    scene.createBackground("gui_atlas_preloader_bg", menu_ads_node, GuiScene::SHOWN);
    menu_ads_txt_sprite = scene.createSprite("", 0, 0, menu_ads_node, GuiScene::SHOWN);
}

const MemberTable& AdWaitPage::recordMembers() {
    static const MemberTable table = Members<AdWaitPage>("AdWaitPage")
                                         .field("menu_ads_node", &AdWaitPage::menu_ads_node)
                                         .field("menu_ads_txt_sprite", &AdWaitPage::menu_ads_txt_sprite);
    return table;
}

} // namespace pelvorn
