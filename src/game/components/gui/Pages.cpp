/*
 * Switches the interface from one page to another and animates the one that shows. Each show
 * method goes through `enter`, directly or by way of `enterBasePage`, which hides the old page
 * first; only then does it turn on its own nodes, some of which the two pages share.
 * `hideMainMenu` looks at the page being entered and `showPaused` at the one just left, so that
 * the backdrop can carry over.
 */
#include "game/components/gui/Pages.h"

#include "game/components/gui/NoticePlaces.h"
#include "game/components/gui/base/PointerDrag.h"
#include "game/components/gui/hud/Hud.h"
#include "game/components/gui/menu/Menu.h"
#include "game/components/gui/services/ServiceBridge.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/services/overlays/NoticeBoard.h"

namespace pelvorn {

namespace {

/// How far above the confirm button's place the heart bounces.
constexpr double HEART_LIFT = 40;

} // namespace

// `onShowPage` picks what to hide by `guiState`, so that field must keep the old name until it
// returns. From main to pause, `hideMainMenu` runs with `guiState` still main and
// `guiDesiredState` already pause.
void Pages::enter(std::string_view page) {
    state_.guiDesiredState = page;
    onShowPage();
    state_.guiState = page;
    NoticeBoard& notices = platform().notices();
    // The quotient turns page points into board points. With a design scale of 1.5 and a board
    // scale of 2 it is 0.75, so the HUD's 56 points of headroom become 42 on the board.
    notices.standIn(noticePlaceOn(page, notices.screen(), logic_.designScale() / notices.scale()));
}

// Pause and rate-us bypass this method and so leave `guiBackState` alone: after main, pause,
// rate-us and pause again, back still leads to main.
void Pages::enterBasePage(std::string_view page) {
    state_.guiBackState = page;
    enter(page);
    // The carousel may still be there, dimmed, from a pause page over the main menu.
    menu_.carousel.menu_worlds_node->visible = page == GUI_STATE_MAIN;
}

void Pages::onShowPage() {
    if (isShowing(GUI_STATE_MAIN)) {
        hideMainMenu();
    } else if (isShowing(GUI_STATE_INGAME)) {
        hideHUD();
    } else if (isShowing(GUI_STATE_PAUSE)) {
        hidePaused();
    } else if (isShowing(GUI_STATE_LEVELFAILED)) {
        hideLevelFailed();
    } else if (isShowing(GUI_STATE_RATEUS)) {
        hideRateUs();
    }
    state_.guiPrevState = state_.guiState;
}

void Pages::goBack() {
    const bool fromPause = isShowing(GUI_STATE_PAUSE);
    if (fromPause) {
        logic_.levelPaused = false;
    } else if (!isShowing(GUI_STATE_RATEUS)) {
        return;
    }
    // The pause page can't use `guiPrevState`, which may name the rate-us page opened from it.
    // `page` refers to the live field, which the show calls below overwrite, so don't read it
    // after one of them.
    const std::string& page = fromPause ? state_.guiBackState : state_.guiPrevState;
    if (page == GUI_STATE_MAIN) {
        showMainMenu();
    } else if (page == GUI_STATE_LEVELFAILED) {
        showLevelFailed();
    } else if (fromPause && page == GUI_STATE_INGAME) {
        showHUD();
    } else if (!fromPause && page == GUI_STATE_PAUSE) {
        showPaused();
    }
}

void Pages::update() {
    hud_.update();
    // The coins also roll on the rate-us page, where their node is hidden.
    if (!isShowing(GUI_STATE_INGAME) && !isShowing(GUI_STATE_PAUSE)) {
        menu_.coins.roll();
    }
    if (isShowing(GUI_STATE_MAIN)) {
        menu_.carousel.update();
        menu_.shop.update();
    } else if (isShowing(GUI_STATE_LEVELFAILED)) {
        menu_.pig.update();
        menu_.results.update();
        menu_.hero.update();
        menu_.rewarded.update();
    } else if (isShowing(GUI_STATE_PAUSE)) {
        menu_.languages.update();
    } else if (isShowing(GUI_STATE_RATEUS)) {
        menu_.buttons.bounceConfirm(HEART_LIFT);
    }
}

void Pages::showStartMainMenu() {
    enterMainMenu();
    layOutMainMenu();
}

void Pages::showMainMenu() {
    enterMainMenu();
    setBrightness(*menu_.carousel.menu_worlds_node, 1);
    // `enterMainMenu` has just turned this button on; it is cleared so that the layout below
    // decides by the selected world.
    menu_.buttons.menu_play_btn->visible = false;
    layOutMainMenu();
}

void Pages::enterMainMenu() {
    drag_.cancel();
    enterBasePage(GUI_STATE_MAIN);
    menu_.background.showOpaque();
    setVisible({menu_.coins.menu_coin_node_node, menu_.buttons.menu_play_btn, menu_.buttons.menu_options_btn}, true);
    menu_.carousel.menu_worlds_node->alpha = 1;
}

void Pages::layOutMainMenu() {
    menu_.carousel.menuWorldsUpdatePosition();
    menu_.coins.menu_coinUpdate();
    menu_.shop.menu_openBtnUpdate();
}

void Pages::hideMainMenu() {
    // The pause page keeps the carousel as a dimmed backdrop; for any other page both it and the
    // background go.
    if (state_.guiDesiredState == GUI_STATE_PAUSE) {
        setBrightness(*menu_.carousel.menu_worlds_node, MenuBackground::DIMMED);
    } else {
        menu_.background.hide();
        menu_.carousel.menu_worlds_node->visible = false;
    }
    setVisible({menu_.coins.menu_coin_node_node, menu_.buttons.menu_options_btn}, false);
    menu_.shop.hide();
}

void Pages::showHUD() {
    enterBasePage(GUI_STATE_INGAME);
    hud_.show();
}

void Pages::hideHUD() {
    hud_.hide();
}

void Pages::showPaused() {
    drag_.cancel();
    enter(GUI_STATE_PAUSE);
    // `enter` has already moved the page just left into `guiPrevState`. Coming back from rate-us,
    // the backdrop keeps the look it had before.
    if (state_.guiPrevState == GUI_STATE_MAIN) {
        menu_.background.showDimmed();
    } else if (state_.guiPrevState == GUI_STATE_RATEUS) {
        menu_.background.showUnchanged();
    } else {
        menu_.background.showShade();
    }
    setPauseControlsShown(true);
    menu_.languages.menuLangUpdatePosition();
}

void Pages::hidePaused() {
    menu_.background.hide();
    setPauseControlsShown(false);
    // Leaving without a new choice of language saves nothing here.
    if (logic_.saveData.text("lang") != menu_.languages.lang) {
        services_.saveGame();
    }
}

void Pages::setPauseControlsShown(bool shown) {
    const MenuButtons& buttons = menu_.buttons;
    setVisible({buttons.menu_back_btn, buttons.menu_rateus_btn, buttons.menu_share_btn, buttons.menu_music_btn,
                buttons.menu_sfx_btn, buttons.menu_facebook_btn, buttons.menu_twitter_btn,
                menu_.languages.menu_lang_node},
               shown);
}

void Pages::showLevelFailed() {
    enterBasePage(GUI_STATE_LEVELFAILED);
    menu_.background.showShade();
    setLevelFailedControlsShown(true);
    // Must follow the line above, which turns the rate-us button on; this call hides it again when
    // the pig takes its place.
    offerPigOrRateUs();
    menu_.rewarded.show(logic_.rewardedEnabled);
    menu_.hero.show();
    menu_.results.show();
    menu_.coins.jump();
    services_.getTopLeaderboard();
    // The notice of a save that failed as the run ended came while the hero fell.
    logic_.localSave.remindOfFailure();
}

void Pages::offerPigOrRateUs() {
    const bool pigIsOn = logic_.bonusCoinPigEnabled || menu_.pig.menu_pig_enabled || services_.dailyRewardEnabled;
    // Both flags are spent by one showing, even if both were set. The next time, unless something
    // sets one again or `menu_pig_enabled` holds, the rate-us button shows instead.
    logic_.bonusCoinPigEnabled = services_.dailyRewardEnabled = false;
    menu_.buttons.menu_rateus_btn->visible = !pigIsOn;
    if (pigIsOn) {
        menu_.pig.show();
    }
}

void Pages::hideLevelFailed() {
    menu_.background.hide();
    setLevelFailedControlsShown(false);
    menu_.pig.hide();
    menu_.rewarded.hide();
    menu_.hero.hide();
    menu_.results.hide();
    // Asked after `hide`, which therefore has to leave the answer intact.
    if (menu_.pig.hasPaid()) {
        services_.saveGame();
    }
}

void Pages::setLevelFailedControlsShown(bool shown) {
    const MenuButtons& buttons = menu_.buttons;
    setVisible({buttons.menu_options_btn, buttons.menu_restart_btn, buttons.menu_highscore_btn, buttons.menu_share_btn,
                buttons.menu_rateus_btn, menu_.coins.menu_coin_node_node},
               shown);
}

void Pages::showRateUs() {
    drag_.cancel();
    enter(GUI_STATE_RATEUS);
    menu_.background.showUnchanged();
    setRateUsShown(true);
}

void Pages::hideRateUs() {
    menu_.background.hide();
    setRateUsShown(false);
}

// The back button also belongs to the pause page. On the way back there this hides it first and
// `showPaused` then shows it, an order that `enter` ensures.
void Pages::setRateUsShown(bool shown) {
    const MenuButtons& buttons = menu_.buttons;
    setVisible({buttons.menu_back_btn, buttons.menu_email_btn, buttons.menu_openYes_btn}, shown);
    buttons.menu_openYes_btn->setTextureId(shown ? "gui_atlas_btn_heart" : "gui_atlas_btn_check");
    menu_.rateUs.setShown(shown);
}

const MemberTable& Pages::recordMembers() {
    static const MemberTable table = Members<Pages>("Pages")
                                         .method("onShowPage", &Pages::onShowPage)
                                         .method("hideMainMenu", &Pages::hideMainMenu)
                                         .method("hidePaused", &Pages::hidePaused)
                                         .method("hideLevelFailed", &Pages::hideLevelFailed)
                                         .method("hideRateUs", &Pages::hideRateUs);
    return table;
}

} // namespace pelvorn
