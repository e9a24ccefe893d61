/*
 * Draws the coin total in the top right corner and rolls it towards the score. `menu_coin` is the
 * number on show and `score_.coin` the real one, which is only read here. Both `jump` and `roll`
 * change the first and then redraw through `menu_coinUpdate`, so `menu_coinInit` has to build the
 * nodes before either.
 */
#include "game/components/gui/menu/MenuCoinCounter.h"

#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/GuiSounds.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double TOP_INSET = 73;
constexpr double RIGHT_INSET = 156;
/// Every digit counts the same towards the alignment, so that a rolling number does not jitter.
constexpr double DIGIT_WIDTH = 35;
constexpr double ICON_GAP = 6;
constexpr double ICON_Y = -2;
constexpr double LANDING_DISTANCE = 0.5;

} // namespace

void MenuCoinCounter::menu_coinInit() {
    menu_coin_node_node =
        scene_.createNode(0, -scene_.frame.halfHeight() + TOP_INSET, scene_.menu_node, GuiScene::SHOWN);
    menu_coin_node = scene_.createNode(0, 0, menu_coin_node_node, GuiScene::SHOWN);
    menu_coin_icon = scene_.createSprite("gui_atlas_coin_big", 0, ICON_Y, menu_coin_node_node, GuiScene::SHOWN);
    // Leaves a gap between the icon and the start of the digits: an icon 60 wide goes to -30 - 6 =
    // -36.
    menu_coin_icon->x = -menu_coin_icon->textureWidth() * 0.5 - ICON_GAP;
    menu_coin_number_sprites.build(scene_, *menu_coin_node, glyph_styles::MENU_COINS);
    jump();
}

void MenuCoinCounter::menu_coinUpdate() {
    const GlyphText text(toInt<std::int64_t>(menu_coin));
    menu_coin_number_sprites.draw(text, glyph_styles::MENU_COINS);
    const auto digits = static_cast<double>(text.view().size());
    // The node moves left by one digit's width for each digit, which keeps the right end in place.
    // With a half width of 400, three digits give 400 - 105 - 156 = 139 and four give 104.
    menu_coin_node_node->x = scene_.frame.halfWidth() - digits * DIGIT_WIDTH - RIGHT_INSET;
}

void MenuCoinCounter::jump() {
    menu_coin = score_.coin;
    menu_coinUpdate();
}

void MenuCoinCounter::roll() {
    const double coins = score_.coin;
    // At rest there is neither a redraw nor a tick.
    if (menu_coin == coins) {
        return;
    }
    approach(menu_coin, coins, menu_coin_animation_speedDamping);
    // Within half a coin the number lands exactly, so that the equality test above can end the
    // roll. NaN needs its own test, because it compares false with everything and would never
    // land.
    if (std::abs(coins - menu_coin) < LANDING_DISTANCE || std::isnan(menu_coin)) {
        menu_coin = coins;
    }
    menu_coinUpdate();
    sounds_.playCoinTick();
}

const MemberTable& MenuCoinCounter::recordMembers() {
    static const MemberTable table =
        Members<MenuCoinCounter>("MenuCoinCounter")
            .field("menu_coin_node_node", &MenuCoinCounter::menu_coin_node_node)
            .field("menu_coin_node", &MenuCoinCounter::menu_coin_node)
            .field("menu_coin_icon", &MenuCoinCounter::menu_coin_icon)
            .field("menu_coin_number_sprites", &MenuCoinCounter::menu_coin_number_sprites)
            .field("menu_coin", &MenuCoinCounter::menu_coin)
            .field("menu_coin_animation_speedDamping", &MenuCoinCounter::menu_coin_animation_speedDamping)
            .method("menu_coinInit", &MenuCoinCounter::menu_coinInit)
            .method("menu_coinUpdate", &MenuCoinCounter::menu_coinUpdate);
    return table;
}

} // namespace pelvorn
