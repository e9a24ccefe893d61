/*
 * Sends scores and leaderboard requests to the game service and handles the answers, which arrive
 * later through `onLeaderboardEvent`. Requests are dropped while there is no service pointer. Most
 * of what comes back is only logged, but a loaded page also passes its first score on to the
 * top-score counter.
 */
#include "game/components/gui/services/Leaderboard.h"

#include "platform/Numbers.h"
#include "platform/Platform.h"

namespace pelvorn {

namespace {

constexpr auto ALL_TIME = GameServices::TimeSpan::AllTime;
constexpr int ENTRIES_AROUND_PLAYER = 5;

} // namespace

Leaderboard::Leaderboard(ServiceLink& link)
    : ANDROID_LEADERBOARD_ID(platform().settings().deployment.ANDROID_LEADERBOARD_ID), link_(link) {}

void Leaderboard::reportScore(double newScore) {
    link_.servicesOut("SUBMT_SCORE " + formatNumber(newScore) + "(" + formatNumber(oldScore) + ")");
    // Only a rise is sent: after 40, a 35 is dropped and a 50 goes out. Since `oldScore` begins at
    // 0, a score of 0 is not reported. It is raised only when there is a service to send to, so a
    // score that came too early can still be reported later.
    if (newScore > oldScore && link_.playGamesServices) {
        oldScore = newScore;
        link_.playGamesServices->reportScore(ANDROID_LEADERBOARD_ID, newScore);
    }
}

void Leaderboard::showLeaderboard() {
    link_.servicesOut("showLeaderboard");
    // Checked before the service pointer, so that a player who is signed out is led to the sign-in
    // and not silently ignored.
    if (!link_.isSighIn) {
        link_.signIn();
    } else if (link_.playGamesServices) {
        link_.playGamesServices->showLeaderboard(ANDROID_LEADERBOARD_ID);
    }
}

void Leaderboard::showAllLeaderboards() {
    if (link_.playGamesServices) {
        link_.playGamesServices->showAllLeaderboards();
    }
}

void Leaderboard::getTopLeaderboard() {
    // Unlike the two requests below, this one does not call `awaitAnswer`, so the counter is
    // filled in without holding up the interface. One entry is enough for it.
    if (link_.servicesInited && link_.isSighIn && link_.playGamesServices) {
        link_.playGamesServices->loadTopScores(ANDROID_LEADERBOARD_ID, 1, ALL_TIME, GameServices::Collection::Public);
    }
}

void Leaderboard::getCurrentPlayerLeaderboardScore() {
    if (link_.playGamesServices) {
        // The wait begins before the request, so that an answer delivered during the call would
        // end it and not be overtaken by it.
        link_.awaitAnswer();
        link_.playGamesServices->loadPlayerScore(ANDROID_LEADERBOARD_ID, ALL_TIME, GameServices::Collection::Social);
    }
}

void Leaderboard::getPlayerCenteredLeaderboard() {
    if (link_.playGamesServices) {
        link_.awaitAnswer();
        link_.playGamesServices->loadPlayerCenteredScores(ANDROID_LEADERBOARD_ID, ENTRIES_AROUND_PLAYER, ALL_TIME,
                                                          GameServices::Collection::Public);
    }
}

bool Leaderboard::onLeaderboardEvent(const GameServicesEvent& event) {
    const auto& code = event.responseCode;
    if (code == response::ON_PLAYER_SCORE_LOADED) {
        link_.servicesOut("Player Score Loaded :");
        logScore(event.score);
    } else if (code == response::ON_PLAYER_SCORE_LOAD_FAILED) {
        // A failure still counts as handled, so the caller does not log it a second time as an
        // unrecognised event.
        link_.servicesOut("Player Score Load Failed");
    } else if (code == response::ON_PLAYER_SCORE_UNKNOWN) {
        link_.servicesOut("Player Score Unknown");
    } else if (code == response::ON_LEADERBOARD_LOADED) {
        leaderboardLoaded(event.leaderboard);
    } else if (code == response::ON_LEADERBOARD_LOADING_FAILED) {
        link_.servicesOut("Leaderboard loading failed");
    } else {
        return false;
    }
    return true;
}

void Leaderboard::logScore(const LeaderboardScore& score) {
    // A braced list needs one common type, which is why the numeric rank and raw score are turned
    // into strings first.
    for (const auto& value :
         {score.displayRank, score.displayScore, std::to_string(score.rank), formatNumber(score.rawScore)}) {
        link_.servicesOut("leaderboardScore " + value);
    }
}

void Leaderboard::leaderboardLoaded(const LeaderboardPage& page) {
    link_.servicesOut("Leaderboard loaded :");
    link_.servicesOut("Leaderboard name : " + page.displayName);
    link_.servicesOut("Leaderboard icon : " + page.iconAddress);
    link_.servicesOut("Leaderboard id : " + page.id);
    link_.servicesOut("Number of scores loaded : " + std::to_string(page.scores.size()));
    // An empty page has no first entry to read, and the counter keeps what it showed before.
    if (page.scores.empty()) {
        return;
    }
    const LeaderboardScore& top = page.scores.front();
    logScore(top);
    link_.servicesOut("leaderboardScore " + top.player.displayName);
    // The number is taken from the display text; if that cannot be parsed, the counter shows 0.
    link_.menu_topKillRecordUpdate(toInt<std::int64_t>(parseNumber(top.displayScore).value_or(0)));
}

} // namespace pelvorn
