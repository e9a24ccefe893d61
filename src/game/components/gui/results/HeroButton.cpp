/*
 * Lets one phase drive the whole hero button: it runs from 0 to 6 pi by 0.1 per update and yields
 * the bob, the glow and, near its end, the slide out and back. Just past the far point of the
 * slide the next world's portrait is put in, away from the resting place. menu_heroBtnInit() must
 * come first, since it makes the sprites and stores that place.
 */
#include "game/components/gui/results/HeroButton.h"

#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/menu/WorldCards.h"
#include "game/components/gui/menu/WorldShop.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double BADGE_X = 64;
constexpr double BADGE_Y = 79;
constexpr double BOB_HEIGHT = 2;
constexpr double PHASE_SPEED = 0.1;
/// One way.
constexpr double SLIDE_DISTANCE = 300;
// At PHASE_SPEED this takes about 8 updates each way, some 38 pixels per update.
constexpr double SLIDE_PHASE = std::numbers::pi / 4;

} // namespace

void HeroButton::menu_heroBtnInit() {
    const double x = menu_hero_btn_xdef = scene_.frame.portraitX();
    const double y = menu_hero_btn_ydef = scene_.frame.portraitY();
    menu_hero_btn = scene_.createSprite("gui_atlas_shop_hero_cowboy", x, y, scene_.menu_node);
    menu_heroPlus = scene_.createSprite("gui_atlas_btn_plus_small", x + BADGE_X, y + BADGE_Y, scene_.menu_node);
}

void HeroButton::show() {
    menu_hero_btn->visible = true;
    // Judged only when the page is shown; later changes of the balance wait for the next show().
    menu_heroPlus->visible = score_.coin >= WORLD_PRICE;
}

void HeroButton::hide() {
    setVisible({menu_hero_btn, menu_heroPlus}, false);
}

void HeroButton::update() {
    const double phase = menu_hero_btn_animationPhase;
    menu_hero_btn->setPosition(menu_hero_btn_xdef + slide(), menu_hero_btn_ydef - BOB_HEIGHT * std::sin(phase));
    setBrightness(*menu_hero_btn, portraitGlow(phase, 1));
    advancePhase();
}

double HeroButton::turningPhase() const {
    return menu_hero_btn_animationPhaseCycle - SLIDE_PHASE;
}

// Gives 0 up to phase 17.28, then 150 at 17.67, 300 at 18.06 and 0 again at 18.85, the end of the
// cycle. advancePhase() keeps the phase within the cycle, so the result does not go negative.
double HeroButton::slide() const {
    const double sinceTurn = menu_hero_btn_animationPhase - turningPhase();
    return sinceTurn > -SLIDE_PHASE ? SLIDE_DISTANCE * (1 - std::abs(sinceTurn) / SLIDE_PHASE) : 0;
}

void HeroButton::advancePhase() {
    menu_hero_btn_animationPhase += PHASE_SPEED;
    if (menu_hero_btn_animationPhase > menu_hero_btn_animationPhaseCycle) {
        // Subtracting keeps the excess, and the cycle is three whole sine waves, so the bob goes
        // on without a jump.
        menu_hero_btn_animationPhase -= menu_hero_btn_animationPhaseCycle;
        menu_hero_btn_changeEnabled = true;
    } else if (menu_hero_btn_changeEnabled && menu_hero_btn_animationPhase > turningPhase()) {
        // Some eight updates lie between the turn and the end of the cycle; the flag lets just the
        // first of them change the hero.
        menu_hero_btn_changeEnabled = false;
        showNextHero();
    }
}

void HeroButton::showNextHero() {
    const int next = oneMore(menu_hero_btn_id);
    menu_hero_btn_id = hasIndex(worlds_.levelTitleArr, next) ? next : 0;
    // A hero without a picture could not be tapped, and this is the only way back to the main menu.
    if (Texture* portrait = findPortrait(entryAt(worlds_.levelTitleArr, menu_hero_btn_id))) {
        menu_hero_btn->setTexture(portrait);
    }
}

const MemberTable& HeroButton::recordMembers() {
    static const MemberTable table =
        Members<HeroButton>("HeroButton")
            .field("menu_hero_btn", &HeroButton::menu_hero_btn)
            .field("menu_heroPlus", &HeroButton::menu_heroPlus)
            .field("menu_hero_btn_xdef", &HeroButton::menu_hero_btn_xdef)
            .field("menu_hero_btn_ydef", &HeroButton::menu_hero_btn_ydef)
            .field("menu_hero_btn_id", &HeroButton::menu_hero_btn_id)
            .field("menu_hero_btn_changeEnabled", &HeroButton::menu_hero_btn_changeEnabled)
            .field("menu_hero_btn_animationPhase", &HeroButton::menu_hero_btn_animationPhase)
            .field("menu_hero_btn_animationPhaseCycle", &HeroButton::menu_hero_btn_animationPhaseCycle)
            .method("menu_heroBtnInit", &HeroButton::menu_heroBtnInit);
    return table;
}

} // namespace pelvorn
