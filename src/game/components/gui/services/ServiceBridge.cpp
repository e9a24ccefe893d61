/*
 * Joins the leaderboard, cloud save, ads and push parts into one object and runs the connection
 * they share. `servicesInit` starts the game services and push; events then reach the part
 * concerned, and a successful sign-in leads on to loading the saved games. `servicesUpdate` must
 * be called every update, since it counts the deadlines and retries a failed start.
 * `servicesDestroy` drops the listeners and the borrowed service pointers, after which requests
 * that test those pointers do nothing.
 */
#include "game/components/gui/services/ServiceBridge.h"

#include "game/Timing.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace pelvorn {

namespace {

// Used for the first start and for each reconnection alike. Saved games must stay enabled for the
// cloud copy to work.
constexpr GameServices::StartSettings START_SETTINGS{.savedGames = true,
                                                     .turnBasedMultiplayer = false,
                                                     .connectOnStart = true,
                                                     .maxAutoSignInAttempts = 3,
                                                     .showPopUps = true};

} // namespace

// Each part stores the reference it is given, so all four act on the same link state: one lock,
// one service pointer and one sign-in flag.
ServiceBridge::ServiceBridge()
    : Leaderboard(static_cast<ServiceLink&>(*this)), CloudSave(static_cast<ServiceLink&>(*this)),
      Ads(static_cast<ServiceLink&>(*this)), PushNotifications(static_cast<ServiceLink&>(*this)) {}

void ServiceBridge::servicesInit() {
    isSupported = platform().services() != nullptr;
    if (!isSupported) {
        servicesOut("The services are not supported on this platform");
        // Without services no answer will ever come to release the lock that the interface starts
        // with.
        unlock();
        return;
    }
    startGameServices();
    pushNotificationInit();
}

void ServiceBridge::servicesUpdate(bool inGamePage) {
    adsUpdate();
    // The result is not needed here: nothing is locked for the sign-in itself, and
    // `signInAnswered` asks later whether the time was missed.
    signInDeadline_.update();
    if (answerDeadline_.update()) {
        servicesOut("The services did not answer in time");
        unlock();
    }

    // The deadlines above run on every page, but a reconnection is tried only outside a run, and
    // only when no start has succeeded or is still waiting.
    if (inGamePage || servicesInited || playGamesServicesInitWaiting) {
        return;
    }
    if (!countSeconds(services_reconnect_time_count, services_reconnect_time)) {
        services_reconnect_time_count = 0;
        servicesCheckConnection();
    }
}

void ServiceBridge::servicesCheckConnection() {
    // Repeats the tests of `servicesUpdate` because this method can also be called on its own.
    if (!isSupported || !platform().services() || servicesInited || playGamesServicesInitWaiting) {
        return;
    }
    startGameServices();
    // Push has its own state: it may have registered although the game services failed, and must
    // then be left alone.
    if (!pushNotificationInited && !pushNotificationWaiting) {
        pushNotificationInit();
    }
}

void ServiceBridge::servicesDestroy() {
    // The listeners go first, so that no event can arrive while the pointers and records below are
    // being cleared.
    serviceListeners_.clear();
    playGamesServices = nullptr;
    savedGames.clear();
    currentGame.reset();
    admobInterstitial = nullptr;
    if (servicesInited && platform().services()) {
        platform().services()->shareSheet().release();
    }
    pushNotificationDestroy();
}

void ServiceBridge::saveToServices() {
    // There is no current game until the list has answered, so a save made before that does not
    // reach the cloud.
    if (currentGame) {
        writeDataToOpenedGame(logic().saveData.toJson());
    }
    if (pushNotificationInited) {
        setOneSignalTags();
    }
}

void ServiceBridge::shareGame() {
    if (servicesInited && platform().services()) {
        const std::string subject = "Pelvorn: fun shooting game for free";
        const std::string text = subject + " #Pelvorn " + platform().settings().deployment.storeAddress;
        platform().services()->shareSheet().share(subject, text);
    }
}

void ServiceBridge::signOut() {
    if (playGamesServices) {
        playGamesServices->signOut();
    }
}

void ServiceBridge::getActivePlayerInfo() {
    if (playGamesServices) {
        const Player player = playGamesServices->activePlayer();
        servicesOut("Player id : " + player.id);
        servicesOut("Player name : " + player.displayName);
        servicesOut("Player icon : " + player.iconAddress);
        servicesOut("Player large icon : " + player.largeIconAddress);
    }
}

void ServiceBridge::getPlayerStats() {
    if (playGamesServices) {
        awaitAnswer();
        playGamesServices->loadPlayerStats();
    }
}

void ServiceBridge::onGooglePlayGames(const GameServicesEvent& event) {
    // Any event counts as an answer, including a failure or an unknown code, so the interface does
    // not stay locked over one that is merely unexpected.
    answerArrived();
    playGamesServicesInitWaiting = false;
    const auto& code = event.responseCode;
    if (code == response::ON_SIGN_IN_SUCCESS) {
        servicesOut("PGS: Sign In Success");
        signInAnswered(true);
    } else if (code == response::ON_SIGN_IN_FAIL) {
        servicesOut("PGS: Sign In Failed");
        signInAnswered(false);
    } else if (code == response::ON_SIGN_OUT_SUCCESS) {
        servicesOut("PGS: Sign Out Success");
        setSignedIn(false);
    } else if (code == response::ON_PLAYERSTATS_LOADED) {
        servicesOut("Player Stats Loaded Success");
        for (const auto& [name, value] : event.playerStats) {
            servicesOut(name + " : " + formatNumber(value));
        }
    } else if (code != response::ON_URI_IMAGE_LOADED && code != response::ON_ACHIEVEMENTS_LOADED &&
               !onLeaderboardEvent(event)) {
        // Reached only by codes that nothing has claimed. The condition itself lets the
        // leaderboard handle its events, while image and achievement notices are passed over
        // without a log entry.
        servicesOut("PGS: " + code);
    }
}

void ServiceBridge::startGameServices() {
    try {
        // The pointer tells a first start from a reconnection. It is set before `start` can throw,
        // so a retry after an error calls `start` again without connecting the listeners a second
        // time.
        if (!playGamesServices) {
            servicesOut("playGamesServices init");
            playGamesServicesInitWaiting = true;
            connectGameServices();
            playGamesServices->start(START_SETTINGS);
            // The interface is born locked, so there is nothing to lock here.
            answerDeadline_.start();
        } else if (!playGamesServicesInitWaiting) {
            servicesOut("playGamesServices reconnecting...");
            playGamesServices->start(START_SETTINGS);
        }
        signInDeadline_.start();
        // Means that the start call went through, not that the player is signed in; `isSighIn`
        // tells that.
        servicesInited = true;
    } catch (const std::exception& error) {
        servicesOut(std::string("playGamesServices error: ") + error.what());
        // With both flags cleared, `servicesUpdate` begins counting towards the next attempt.
        servicesInited = false;
        playGamesServicesInitWaiting = false;
        unlock();
    }
}

void ServiceBridge::connectGameServices() {
    playGamesServices = &platform().services()->gameServices();
    serviceListeners_.push_back(
        playGamesServices->onGameEvent.connect([this](const auto& event) { onGooglePlayGames(event); }));
    serviceListeners_.push_back(
        playGamesServices->onSavedGamesEvent.connect([this](const auto& event) { onSavedGames(event); }));
    serviceListeners_.push_back(playGamesServices->onAdEvent.connect([this](const auto& event) { onAds(event); }));
}

void ServiceBridge::signInAnswered(bool signedIn) {
    // Must be read before `stop`, which clears the missed mark.
    const bool isLate = signInDeadline_.isMissed();
    signInDeadline_.stop();
    setSignedIn(signedIn);
    // Fetched on the first sign-in answer, even a refusal, so that ads do not depend on the player
    // being signed in.
    if (!admobInterstitial && playGamesServices) {
        servicesOut("admobInterstitial loading");
        admobInterstitial = &playGamesServices->ads();
    }
    if (!signedIn) {
        return;
    }
    if (isLate) {
        // The player has moved on, perhaps into a run, which a lock would dim and silence.
        requestSavedGames();
    } else {
        // In time, the player is still waiting for the start, so the interface may be held until
        // the list arrives.
        getAllSavedGames();
    }
}

void ServiceBridge::setSignedIn(bool signedIn) {
    isSighIn = signedIn;
    // Changed together with the sign-in flag, so that success, failure and sign-out each leave the
    // two opposite.
    logic().localSaveEnabled = !signedIn;
}

} // namespace pelvorn
