/*
 * Switches one background sprite between the looks that the pages need, by visibility, alpha and
 * colour. The sprite keeps its colour from one call to the next.
 */
#include "game/components/gui/menu/MenuBackground.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double SHADE_ALPHA = 0.5;

} // namespace

void MenuBackground::init(GuiScene& scene) {
    menu_bg = scene.createBackground("gui_atlas_shop_bg", scene.menu_node, false);
}

void MenuBackground::showOpaque() {
    menu_bg->visible = true;
    menu_bg->alpha = 1;
}

void MenuBackground::showDimmed() {
    showOpaque();
    // Multiplies the present colour, so the effect adds up: a red of 0.8 becomes 0.2, and a second
    // call would make it 0.05.
    menu_bg->setColor(menu_bg->red * DIMMED, menu_bg->green * DIMMED, menu_bg->blue * DIMMED);
}

void MenuBackground::showShade() {
    menu_bg->visible = true;
    menu_bg->alpha = SHADE_ALPHA;
    setBrightness(*menu_bg, 0);
}

const MemberTable& MenuBackground::recordMembers() {
    static const MemberTable table =
        Members<MenuBackground>("MenuBackground").field("menu_bg", &MenuBackground::menu_bg);
    return table;
}

} // namespace pelvorn
