#pragma once

#include "game/components/gui/services/ServiceLink.h"

namespace pelvorn {

/// The game's one leaderboard, fed with the kill record.
class Leaderboard {
public:
    const std::string ANDROID_LEADERBOARD_ID;
    /// The highest score reported since launch.
    double oldScore = 0;

    explicit Leaderboard(ServiceLink& link);

    void reportScore(double newScore);
    /// Only asks for a sign-in while the player is not signed in.
    void showLeaderboard();
    void showAllLeaderboards();
    /// The answer redraws the top-score counter.
    void getTopLeaderboard();
    void getCurrentPlayerLeaderboardScore();
    void getPlayerCenteredLeaderboard();

protected:
    /// False for an event that is not about the leaderboard.
    bool onLeaderboardEvent(const GameServicesEvent& event);

private:
    void logScore(const LeaderboardScore& score);
    void leaderboardLoaded(const LeaderboardPage& page);

    ServiceLink& link_;
};

} // namespace pelvorn
