/*
 * Maps names to the members of the service classes, so that fields can be reached and operations
 * called by string. The template takes a table for any class derived from `ServiceBridge` and
 * fills it in one chain, grouped by service: connection, leaderboard, saved games, ads, push.
 * Plain operations go in as member pointers, while the event handlers go in through small adapters
 * that build the event object from strings. A member has a name only if it is listed here;
 * `servicesUpdate`, for instance, is public and has none.
 */
#pragma once

#include "game/components/gui/services/ServiceBridge.h"
#include "platform/script/Members.h"

namespace pelvorn {

/// Adds every field and operation of the services to the member table of `T`. An event handler that is called by name
/// takes the response code, and the snapshot's text where there is one; `onNotification` takes the raw payload.
template <std::derived_from<ServiceBridge> T>
Members<T>& addServiceMembers(Members<T>& members) {
    using Bridge = ServiceBridge;
    // The handlers take event objects, which a caller by name cannot build, so each adapter takes
    // plain strings and wraps them. The unary plus turns the captureless lambda into an ordinary
    // function pointer, whose first parameter stands for the object the call is made on.
    const auto onGooglePlayGames = +[](T& self, const std::string& code) { self.onGooglePlayGames({code}); };
    const auto onAds = +[](T& self, const std::string& code) { self.onAds({code}); };
    // Only the code and the snapshot's text are filled in; the rest of the event keeps its
    // defaults. A handler that reads more of the event than this sees those defaults on a call by
    // name.
    const auto onSavedGames = +[](T& self, const std::string& code, const std::string& data) {
        SavedGamesEvent event{code};
        event.snapshot.data = data;
        self.onSavedGames(event);
    };
    // The response code is fixed here, so a notification passed in by name is handled as one that
    // arrived in the foreground, whatever its payload says.
    const auto onNotification = +[](T& self, const std::string& payload) {
        self.onNotification({std::string(response::FOREGROUND_NOTIFICATION), payload});
    };

    // The strings are the outside names and are independent of the C++ ones: renaming a member
    // leaves its string as it was, and changing a string breaks whoever uses the old name. A value
    // after the function, as for `onSavedGames` and `showInterstitialAd`, stands in for a trailing
    // argument that the caller leaves out.
    return members.field("isSupported", &Bridge::isSupported)
        .field("servicesInited", &Bridge::servicesInited)
        .field("services_reconnect_time", &Bridge::services_reconnect_time)
        .field("services_reconnect_time_count", &Bridge::services_reconnect_time_count)
        .field("playGamesServices", &Bridge::playGamesServices)
        .field("playGamesServicesInitWaiting", &Bridge::playGamesServicesInitWaiting)
        .field("isSighIn", &Bridge::isSighIn)
        .field("admobInterstitial", &Bridge::admobInterstitial)
        .method("servicesInit", &Bridge::servicesInit)
        .method("servicesCheckConnection", &Bridge::servicesCheckConnection)
        .method("servicesDestroy", &Bridge::servicesDestroy)
        .method("servicesOut", &Bridge::servicesOut)
        .method("signIn", &Bridge::signIn)
        .method("signOut", &Bridge::signOut)
        .method("getActivePlayerInfo", &Bridge::getActivePlayerInfo)
        .method("getPlayerStats", &Bridge::getPlayerStats)
        .method("onGooglePlayGames", onGooglePlayGames)

        .field("ANDROID_LEADERBOARD_ID", &Bridge::ANDROID_LEADERBOARD_ID)
        .field("oldScore", &Bridge::oldScore)
        .method("reportScore", &Bridge::reportScore)
        .method("showLeaderboard", &Bridge::showLeaderboard)
        .method("showAllLeaderboards", &Bridge::showAllLeaderboards)
        .method("getTopLeaderboard", &Bridge::getTopLeaderboard)
        .method("getCurrentPlayerLeaderboardScore", &Bridge::getCurrentPlayerLeaderboardScore)
        .method("getPlayerCenteredLeaderboard", &Bridge::getPlayerCenteredLeaderboard)

        .field("savedGames", &Bridge::savedGames)
        .field("currentGame", &Bridge::currentGame)
        .method("getAllSavedGames", &Bridge::getAllSavedGames)
        .method("createNewGame", &Bridge::createNewGame)
        .method("openGame", &Bridge::openGame)
        .method("writeDataToOpenedGame", &Bridge::writeDataToOpenedGame)
        .method("loadGameComplete", &Bridge::loadGameComplete)
        .method("openSavedGames_UI", &Bridge::openSavedGames_UI)
        .method("deleteSavedGame", &Bridge::deleteSavedGame)
        .method("onSavedGames", onSavedGames, std::string())

        .field("ADMOB_INTER_VIDEO_AD_ID", &Bridge::ADMOB_INTER_VIDEO_AD_ID)
        .field("ADMOB_REWARDED_VIDEO_AD_ID", &Bridge::ADMOB_REWARDED_VIDEO_AD_ID)
        .field("rewardedCoin", &Bridge::rewardedCoin)
        .field("isRewardedAds", &Bridge::isRewardedAds)
        .field("adsIsWaiting", &Bridge::adsIsWaiting)
        .method("showInterstitialAd", &Bridge::showInterstitialAd, false)
        .method("onAds", onAds)

        .field("ONESIGNAL_APP_ID", &Bridge::ONESIGNAL_APP_ID)
        .field("GCM_PROJECT_NUMBER", &Bridge::GCM_PROJECT_NUMBER)
        .field("pushNotificationWaiting", &Bridge::pushNotificationWaiting)
        .field("pushNotificationInited", &Bridge::pushNotificationInited)
        .field("dailyRewardEnabled", &Bridge::dailyRewardEnabled)
        .method("pushNotificationInit", &Bridge::pushNotificationInit)
        .method("pushNotificationDestroy", &Bridge::pushNotificationDestroy)
        .method("setOneSignalTags", &Bridge::setOneSignalTags)
        .method("deleteOneSignalTags", &Bridge::deleteOneSignalTags)
        .method("loadOneSignalTags", &Bridge::loadOneSignalTags)
        .method("postNotificationDailyReward", &Bridge::postNotificationDailyReward)
        .method("onNotification", onNotification);
}

} // namespace pelvorn
