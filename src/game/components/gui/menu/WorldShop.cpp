/*
 * Runs the main menu's play-or-buy button. The carousel's selection signal leads to
 * menu_openBtnUpdate(), which shows play or the price; offer() then swaps the price for the
 * confirm button, and confirm() makes the purchase. Both check the coins, because the balance can
 * change in between. menu_openBtnInit() has to run before the others, as it makes the nodes they
 * show and hide.
 */
#include "game/components/gui/menu/WorldShop.h"

#include "game/components/gui/base/ButtonHops.h"
#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/GuiSounds.h"
#include "game/components/gui/menu/MenuButtons.h"
#include "game/components/gui/menu/MenuCoinCounter.h"
#include "game/components/gui/menu/WorldCarousel.h"
#include "platform/script/Members.h"

#include <utility>

namespace pelvorn {

namespace {

constexpr double PRICE_Y = 4;
constexpr double PADLOCK_SPEED_X = 3;
constexpr double PADLOCK_SPEED_Y = -6;

} // namespace

void WorldShop::menu_openBtnInit() {
    menu_worlds_open_btn_node = scene_.createNode(0, scene_.frame.cornerY(), scene_.menu_node);
    menu_worlds_open_btn = scene_.createSprite("gui_atlas_btn_buy", 0, 0, menu_worlds_open_btn_node, GuiScene::SHOWN);
    menu_worlds_open_price_node = scene_.createNode(0, PRICE_Y, menu_worlds_open_btn_node, GuiScene::SHOWN);
    menu_worlds_open_number_sprites.build(scene_, *menu_worlds_open_price_node, glyph_styles::PRICE);
    selectionListener_ = carousel_.onSelectionChanged.connect([this] { menu_openBtnUpdate(); });
    // The carousel signals only changes of the selection, so the first state has to be set here.
    menu_openBtnUpdate();
}

void WorldShop::menu_openBtnUpdate() {
    const bool isOpen = carousel_.cards.isOpen(carousel_.menu_world_id);
    buttons_.menu_play_btn->visible = isOpen;
    // Hidden in either case, so moving to another world withdraws an offer that was not confirmed.
    buttons_.menu_openYes_btn->visible = false;
    menu_worlds_open_btn_node->visible = !isOpen;
    if (!isOpen) {
        menu_worlds_open_number_sprites.drawCentred(GlyphText(WORLD_PRICE, GlyphFont::COIN), glyph_styles::PRICE);
    }
}

void WorldShop::hide() {
    setVisible({buttons_.menu_play_btn, buttons_.menu_openYes_btn, menu_worlds_open_btn_node}, false);
}

void WorldShop::update() {
    if (buttons_.menu_openYes_btn->visible) {
        buttons_.bounceConfirm();
    }
}

bool WorldShop::offer() {
    if (!coinsSuffice()) {
        return false;
    }
    menu_worlds_open_btn_node->visible = false;
    buttons_.menu_openYes_btn->visible = true;
    buttons_.menu_openYes_btn_animationPhase = 0;
    return true;
}

bool WorldShop::confirm() {
    const int world = carousel_.menu_world_id;
    const WorldCards& cards = carousel_.cards;
    const bool isForSale = hasIndex(cards.menu_worlds_lock_sprites, world) && !cards.isOpen(world);
    // The order matters: coinsSuffice() makes the coin counter hop when it fails, and an open
    // world must not cause that. isForSale also vouches for the index with which buy() reads the
    // padlock list.
    const bool bought = isForSale && coinsSuffice();
    if (bought) {
        buy(world);
    }
    menu_openBtnUpdate();
    return bought;
}

bool WorldShop::coinsSuffice() {
    // Having exactly the cost is enough: 999 coins buy a world that costs 999, and 998 do not.
    if (std::cmp_less(score_.coin, carousel_.cards.cost(carousel_.menu_world_id))) {
        hops_.addClickEffect(*coins_.menu_coin_node_node, {});
        return false;
    }
    return true;
}

void WorldShop::buy(int world) {
    // Widened to 64 bits before the minus sign, so negating the cost cannot overflow an int.
    score_.addCoins(-std::int64_t{carousel_.cards.cost(world)});
    carousel_.cards.open(world);
    coins_.menu_coinUpdate();
    // open() has taken the padlock away by now, but its sprite still gives the place where the
    // loose one starts.
    const SceneNode& padlock = *carousel_.cards.menu_worlds_lock_sprites[world];
    carousel_.padlocks.createWorldLock("gui_atlas_lock_off", padlock.x, padlock.y, PADLOCK_SPEED_X, PADLOCK_SPEED_Y);
    sounds_.lockoffAS->play();
}

const MemberTable& WorldShop::recordMembers() {
    static const MemberTable table =
        Members<WorldShop>("WorldShop")
            .field("menu_worlds_open_btn_node", &WorldShop::menu_worlds_open_btn_node)
            .field("menu_worlds_open_btn", &WorldShop::menu_worlds_open_btn)
            .field("menu_worlds_open_price_node", &WorldShop::menu_worlds_open_price_node)
            .field("menu_worlds_open_number_sprites", &WorldShop::menu_worlds_open_number_sprites)
            .method("menu_openBtnInit", &WorldShop::menu_openBtnInit)
            .method("menu_openBtnUpdate", &WorldShop::menu_openBtnUpdate);
    return table;
}

} // namespace pelvorn
