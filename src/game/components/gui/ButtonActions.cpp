/*
 * Routes taps on the menu's buttons to the game logic, the pages and the services. Most handlers
 * run twice, once for the tap and once for the end of the hop, and afterHop() tells the two calls
 * apart; whatever they read behind that test is the state at the hop's end. The other handlers do
 * their work on the tap itself. connect() binds them to nodes that must already exist, and scripts
 * can call them through recordMembers().
 */
#include "game/components/gui/ButtonActions.h"

#include "game/components/gui/Pages.h"
#include "game/components/gui/base/ButtonHops.h"
#include "game/components/gui/base/ButtonSignals.h"
#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/PointerDrag.h"
#include "game/components/gui/menu/Menu.h"
#include "game/components/gui/menu/VolumeSwitches.h"
#include "game/components/gui/services/ServiceBridge.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

const Deployment& deployment() {
    return platform().settings().deployment;
}

/// The platform tells the player of a link that nothing opens; an address that it refuses is only traced.
void openLink(const std::string& address) {
    try {
        platform().openAddress(address);
    } catch (const std::exception& error) {
        // Nothing is rethrown, so the handler goes on after a refused address; rateGame() relies
        // on that to close its page.
        trace("{}", error.what());
    }
}

} // namespace

// The lambdas keep `this`, so this object must outlive its connections. Each button in the table
// is dereferenced, so the menu must be built first.
void ButtonActions::connect(ButtonSignals& signals) {
    const auto calling = [this](Handler handler) {
        // The handler is held by value, because the table it comes from is gone when connect()
        // returns.
        return [this, handler](SceneNode& node) { (this->*handler)(&node); };
    };
    const MenuButtons& buttons = menu_.buttons;
    const std::pair<SceneNode*, Handler> handlers[]{
        {buttons.menu_play_btn, &ButtonActions::playBtnClick},
        {buttons.menu_openYes_btn, &ButtonActions::openYesBtnClick},
        {buttons.menu_options_btn, &ButtonActions::optionsBtnClick},
        {buttons.menu_back_btn, &ButtonActions::backBtnClick},
        {buttons.menu_music_btn, &ButtonActions::musicBtnClick},
        {buttons.menu_sfx_btn, &ButtonActions::sfxBtnClick},
        {buttons.menu_facebook_btn, &ButtonActions::facebookBtnClick},
        {buttons.menu_twitter_btn, &ButtonActions::twitterBtnClick},
        {buttons.menu_restart_btn, &ButtonActions::restartBtnClick},
        {buttons.menu_highscore_btn, &ButtonActions::highscoreBtnClick},
        {buttons.menu_rateus_btn, &ButtonActions::rateusBtnClick},
        {buttons.menu_email_btn, &ButtonActions::emailBtnClick},
        {buttons.menu_share_btn, &ButtonActions::shareBtnClick},
        {buttons.menu_rewarded_btn, &ButtonActions::rewardedBtnClick},
        {menu_.shop.menu_worlds_open_btn, &ButtonActions::openBtnClick},
        {&menu_.pig.menu_pig_gca->clip, &ButtonActions::pigBtnClick},
        {menu_.hero.menu_hero_btn, &ButtonActions::heroBtnClick},
    };
    for (const auto& [button, handler] : handlers) {
        signals.connectButton(*button, calling(handler));
    }
    for (SceneNode* item : menu_.languages.menu_lang_sprites) {
        signals.connectItem(*item, calling(&ButtonActions::langBtnClick));
    }
}

// A handler can put its whole action behind this test, since the first call gets false and the
// second true. The log line appears both times. The hop keeps a pointer to this object, which must
// still exist when it ends.
bool ButtonActions::afterHop(std::string_view logLine, SceneNode* tapped, Handler handler) {
    trace("{}", logLine);
    if (tapped) {
        // Null is what marks the second call; passing the node again would start another hop and
        // never act.
        hops_.addClickEffect(*tapped, [this, handler] { (this->*handler)(nullptr); });
    }
    return tapped == nullptr;
}

void ButtonActions::playBtnClick(SceneNode* tapped) {
    // Read afresh in each call: if world 2 is centred at the tap and world 3 when the hop ends, 3
    // is tested and loaded.
    const int world = menu_.carousel.menu_world_id;
    // A fling may bring a locked world to the centre during the hop.
    if (afterHop(fmt::format("###playBtnClick menu_world_id={}", world), tapped, &ButtonActions::playBtnClick) &&
        menu_.carousel.cards.isOpen(world)) {
        logic_.level_load(entryAt(logic_.levelNameArr, world));
    }
}

void ButtonActions::optionsBtnClick(SceneNode* tapped) {
    if (afterHop("###optionsBtnClick", tapped, &ButtonActions::optionsBtnClick)) {
        pages_.showPaused();
    }
}

void ButtonActions::backBtnClick(SceneNode* tapped) {
    if (afterHop("###backBtnClick", tapped, &ButtonActions::backBtnClick)) {
        pages_.goBack();
    }
}

void ButtonActions::musicBtnClick(SceneNode* tapped) {
    if (afterHop("###musicBtnClick", tapped, &ButtonActions::musicBtnClick)) {
        volumes_.musicVolumeToggle();
    }
}

void ButtonActions::sfxBtnClick(SceneNode* tapped) {
    if (afterHop("###sfxBtnClick", tapped, &ButtonActions::sfxBtnClick)) {
        volumes_.sfxVolumeToggle();
    }
}

void ButtonActions::facebookBtnClick(SceneNode* tapped) {
    if (afterHop("###facebookBtnClick", tapped, &ButtonActions::facebookBtnClick)) {
        openLink(deployment().facebookAddress);
    }
}

void ButtonActions::twitterBtnClick(SceneNode* tapped) {
    if (afterHop("###twitterBtnClick", tapped, &ButtonActions::twitterBtnClick)) {
        openLink(deployment().twitterAddress);
    }
}

void ButtonActions::restartBtnClick(SceneNode* tapped) {
    if (afterHop("###restartBtnClick", tapped, &ButtonActions::restartBtnClick)) {
        logic_.level_restart();
    }
}

void ButtonActions::highscoreBtnClick(SceneNode* tapped) {
    // afterHop() stands first, so the button hops even while the services are not ready; whether
    // they are is asked when the hop ends.
    if (afterHop("###highscoreBtnClick", tapped, &ButtonActions::highscoreBtnClick) && services_.servicesInited) {
        services_.showLeaderboard();
    }
}

void ButtonActions::rateusBtnClick(SceneNode* tapped) {
    if (afterHop("###rateusBtnClick", tapped, &ButtonActions::rateusBtnClick)) {
        // Cleared as soon as the page opens, whatever the player then answers.
        logic_.rateusEnabled = 0;
        pages_.showRateUs();
    }
}

void ButtonActions::emailBtnClick(SceneNode* tapped) {
    if (afterHop("###emailBtnClick", tapped, &ButtonActions::emailBtnClick)) {
        openLink("mailto:" + deployment().supportEmail);
    }
}

void ButtonActions::shareBtnClick(SceneNode* tapped) {
    if (afterHop("###shareBtnClick", tapped, &ButtonActions::shareBtnClick)) {
        services_.shareGame();
    }
}

void ButtonActions::rewardedBtnClick(SceneNode* tapped) {
    // Only the tap carries a node, so the bounce is stopped before the hop begins and not touched
    // again in the second call.
    if (tapped) {
        menu_.rewarded.stopBounce();
    }
    if (afterHop("###rewardedBtnClick", tapped, &ButtonActions::rewardedBtnClick)) {
        // The offer is withdrawn in the menu and in the game logic before the ad is asked for, so
        // this does not wait for the ad to be shown.
        menu_.rewarded.setEnabled(false);
        logic_.rewardedEnabled = false;
        services_.showInterstitialAd(true);
    }
}

void ButtonActions::openBtnClick(SceneNode* /*tapped*/) {
    trace("###openBtnClick item_id: {}", menu_.carousel.menu_world_id);
    if (menu_.shop.offer()) {
        // The button under the pointer is gone, and will not report the pointer leaving.
        drag_.isMouseOver = false;
    }
}

// One button says yes on two pages, so the page on show decides what it means: the rating, or else
// the shop's confirmation. The pointer flag is cleared in either case.
void ButtonActions::openYesBtnClick(SceneNode* /*tapped*/) {
    trace("###openYesBtnClick item_id: {}", menu_.carousel.menu_world_id);
    drag_.isMouseOver = false;
    if (pages_.isShowing(PageNames::GUI_STATE_RATEUS)) {
        rateGame();
    } else if (menu_.shop.confirm()) {
        // A confirmation that returns false leaves the game unsaved.
        services_.saveGame();
    }
}

void ButtonActions::rateGame() {
    trace("###RATE_US");
    services_.servicesOut("###RATE_US");
    openLink(deployment().storeAddress);
    // Null enters the second half of the handler directly, so the page closes without a hop.
    backBtnClick(nullptr);
}

void ButtonActions::pigBtnClick(SceneNode* /*tapped*/) {
    trace("###pigBtnClick");
    if (menu_.pig.tap()) {
        services_.saveGame();
    }
}

void ButtonActions::heroBtnClick(SceneNode* /*tapped*/) {
    trace("###heroBtnClick");
    pages_.showMainMenu();
}

void ButtonActions::langBtnClick(SceneNode* tapped) {
    trace("###langBtnClick");
    LanguageRing& ring = menu_.languages;
    // The distance is tested first, so a drag that ends on a language never reaches choose(); a
    // movement of exactly TAP_DISTANCE still counts as a tap. The menu's texts are updated only
    // after choose() has accepted the item.
    if (drag_.mouseDist <= PointerDrag::TAP_DISTANCE && ring.choose(tapped)) {
        services_.servicesOut(
            fmt::format("language change: {} {} {}", ring.lang, ring.menu_lang_selectId, drag_.mouseDist));
        menu_.updateLang();
    }
}

const MemberTable& ButtonActions::recordMembers() {
    // The nullptr defaults let a script call a handler without a node. For the hopping ones that
    // equals the second call, so the action happens at once.
    static const MemberTable table = Members<ButtonActions>("ButtonActions")
                                         .method("playBtnClick", &ButtonActions::playBtnClick, nullptr)
                                         .method("optionsBtnClick", &ButtonActions::optionsBtnClick, nullptr)
                                         .method("backBtnClick", &ButtonActions::backBtnClick, nullptr)
                                         .method("musicBtnClick", &ButtonActions::musicBtnClick, nullptr)
                                         .method("sfxBtnClick", &ButtonActions::sfxBtnClick, nullptr)
                                         .method("facebookBtnClick", &ButtonActions::facebookBtnClick, nullptr)
                                         .method("twitterBtnClick", &ButtonActions::twitterBtnClick, nullptr)
                                         .method("restartBtnClick", &ButtonActions::restartBtnClick, nullptr)
                                         .method("highscoreBtnClick", &ButtonActions::highscoreBtnClick, nullptr)
                                         .method("rateusBtnClick", &ButtonActions::rateusBtnClick, nullptr)
                                         .method("emailBtnClick", &ButtonActions::emailBtnClick, nullptr)
                                         .method("shareBtnClick", &ButtonActions::shareBtnClick, nullptr)
                                         .method("rewardedBtnClick", &ButtonActions::rewardedBtnClick, nullptr)
                                         .method("openBtnClick", &ButtonActions::openBtnClick, nullptr)
                                         .method("openYesBtnClick", &ButtonActions::openYesBtnClick, nullptr)
                                         .method("pigBtnClick", &ButtonActions::pigBtnClick, nullptr)
                                         .method("heroBtnClick", &ButtonActions::heroBtnClick, nullptr)
                                         .method("langBtnClick", &ButtonActions::langBtnClick, nullptr);
    return table;
}

} // namespace pelvorn
