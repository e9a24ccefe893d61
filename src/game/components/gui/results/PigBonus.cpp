/*
 * Pays coins for taps on a piggy bank. show() starts an offer or resumes the running one, tap()
 * pays through pay() until the count reaches menu_pig_time, and the tap after that closes the
 * offer. The count and the enabled flag outlive hide(), which is how an offer carries over to the
 * next page. Animation, bounce and flying coins advance only while the pig is visible, and
 * menu_pigBtnInit() must run before all of this.
 */
#include "game/components/gui/results/PigBonus.h"

#include "game/Timing.h"
#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/GuiSounds.h"
#include "game/components/gui/menu/MenuCoinCounter.h"
#include "platform/Log.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

// Over the 20 taps of a whole offer this comes to 300 coins.
constexpr int COINS_PER_TAP = 15;
/// From the bottom-left corner control's place to the pig, and from the pig to its slot.
constexpr double PIG_X = 31;
constexpr double PIG_Y = -4;
constexpr double SLOT_X = -25;
constexpr double SLOT_Y = -33;
constexpr int FLYING_COINS = 20;
constexpr double COIN_LIFE_DAMPING = 0.95;

} // namespace

void PigBonus::menu_pigBtnInit() {
    const std::string full = "gui_atlas_bonus_frame5_withcoin";
    const std::string empty = "gui_atlas_bonus_frame5";
    const std::string squeezed = "gui_atlas_bonus_frame6";
    // Neither squeeze repeats, and each ends on the picture of what is left: "run" on the pig with
    // a coin, "run2" on the empty one.
    const AnimationRecord animations[]{
        {.name = "idle", .frames = {full}, .repeat = false, .frameRate = 8},
        {.name = "run", .frames = {squeezed, full}, .repeat = false, .frameRate = 16},
        {.name = "run2", .frames = {squeezed, empty}, .repeat = false, .frameRate = 16},
    };
    menu_pig_gca = scene_.createGFrameAnimator(scene_.menu_node, animations);
    menu_pig_gca->filteringType = Filtering::Linear;
    menu_pig_gca_y = scene_.frame.cornerY() + PIG_Y;
    menu_pig_gca->clip.setPosition(-scene_.frame.cornerX() + PIG_X, menu_pig_gca_y);
    menu_pig_gca->clip.visible = false;
    coins_.build(*scene_.menu_node, FLYING_COINS, COIN_LIFE_DAMPING);
}

void PigBonus::show() {
    menu_pig_gca->clip.visible = true;
    menu_pig_gca->playAnimation("idle");
    // A running offer keeps its count, so hiding and showing the page does not grant new taps.
    if (!menu_pig_enabled) {
        menu_pig_timeCount = 0;
    }
    menu_pig_enabled = true;
}

void PigBonus::hide() {
    menu_pig_gca->clip.visible = false;
    // update() does nothing while the pig is hidden, so coins left in flight would stop where they
    // are.
    coins_.landAll();
}

void PigBonus::update() {
    if (menu_pig_gca->clip.visible) {
        menu_pig_gca->update(UPDATE_SECONDS);
        bounce();
        menu_pigBtnUpdate(UPDATE_SECONDS);
    }
}

bool PigBonus::tap() {
    // Looks one tap ahead: with 19 taps made, the twentieth still pays but already leaves the pig
    // empty.
    const bool keepsACoin = oneMore(menu_pig_timeCount) < menu_pig_time;
    // Cleared so that playAnimation() does not find the previous tap's squeeze still named as the
    // current one.
    menu_pig_gca->currentAnimationName.clear();
    menu_pig_gca->playAnimation(keepsACoin ? "run" : "run2");
    if (menu_pig_timeCount < menu_pig_time) {
        pay();
        return false;
    }
    // True just once per offer: the exchange clears the flag, so further taps return false until
    // show() starts a new offer.
    return std::exchange(menu_pig_enabled, false);
}

void PigBonus::pay() {
    ++menu_pig_timeCount;
    trace("###ADD_COIN");
    score_.addCoins(COINS_PER_TAP);
    counter_.jump();
    const SceneNode& pig = menu_pig_gca->clip;
    // The result is ignored on purpose of the count: with all coins in flight none is launched,
    // yet the player has been paid.
    createBonusPigCoin("gui_atlas_bonus_coin", pig.x + SLOT_X, pig.y + SLOT_Y, 0);
    sounds_.coinAS->play();
}

void PigBonus::bounce() {
    // Bounces only until the first paid tap. The absolute cosine keeps the pig at or above its
    // resting height, and phase 0 is the top of the bounce.
    if (menu_pig_timeCount == 0) {
        menu_pig_gca->clip.y = menu_pig_gca_y - std::abs(std::cos(menu_pig_gca_animationPhase) * BOUNCE_HEIGHT);
        menu_pig_gca_animationPhase += BOUNCE_SPEED;
    } else {
        menu_pig_gca->clip.y = menu_pig_gca_y;
        menu_pig_gca_animationPhase = 0;
    }
}

void PigBonus::menu_pigBtnUpdate(double /*dt*/) {
    coins_.update([](GCoin& coin) { return coin.fly(); });
}

GCoin* PigBonus::createBonusPigCoin(std::string_view textureId, double x, double y, double speedX) {
    GCoin* coin = coins_.launch(textureId, x, y, speedX, 0);
    if (coin) {
        coin->moveSpeedY = coin->moveSpeedYDef;
    }
    return coin;
}

const MemberTable& PigBonus::recordMembers() {
    static const MemberTable table =
        Members<PigBonus>("PigBonus")
            .field("menu_pig_gca", &PigBonus::menu_pig_gca)
            .field("menu_pig_gca_y", &PigBonus::menu_pig_gca_y)
            .field("menu_pig_gca_animationPhase", &PigBonus::menu_pig_gca_animationPhase)
            .field("menu_pig_time", &PigBonus::menu_pig_time)
            .field("menu_pig_timeCount", &PigBonus::menu_pig_timeCount)
            .field("menu_pig_enabled", &PigBonus::menu_pig_enabled)
            .readOnly("menu_pig_coinCache", [](const PigBonus& self) { return self.coins_.free(); })
            .readOnly("active_menu_pig_coinCache", [](const PigBonus& self) { return self.coins_.active(); })
            .method("menu_pigBtnUpdate", &PigBonus::menu_pigBtnUpdate, 0)
            .method("menu_pigBtnInit", &PigBonus::menu_pigBtnInit)
            .method("createBonusPigCoin", &PigBonus::createBonusPigCoin)
            .method("returnBonusPigCoin", &PigBonus::returnBonusPigCoin);
    return table;
}

} // namespace pelvorn
