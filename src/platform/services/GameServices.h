#pragma once

#include "platform/Signal.h"
#include "platform/services/AdService.h"
#include "platform/services/ResponseCodes.h"

#include <string>
#include <vector>

namespace pelvorn {

struct Player {
    std::string id;
    std::string displayName;
    std::string iconAddress;
    std::string largeIconAddress;
};

struct LeaderboardScore {
    std::string displayRank;
    std::string displayScore;
    int rank = 0;
    double rawScore = 0;
    Player player;
};

struct LeaderboardPage {
    std::string displayName;
    std::string iconAddress;
    std::string id;
    std::vector<LeaderboardScore> scores;
};

/// One saved game of the player's.
struct Snapshot {
    static constexpr double UNKNOWN = -1;

    std::string uniqueName;
    std::string description;
    /// Milliseconds since the epoch.
    double lastModifiedTimestamp = UNKNOWN;
    double playedTime = UNKNOWN;
    double progressValue = UNKNOWN;
    std::string data;
};

/// An answer about the player or a leaderboard. The code tells which of the records is filled in.
struct GameServicesEvent {
    std::string responseCode;
    std::vector<std::pair<std::string, double>> playerStats{};
    LeaderboardScore score{};
    LeaderboardPage leaderboard{};
};

/// An answer about the saved games: their list, or the one that was opened or chosen.
struct SavedGamesEvent {
    std::string responseCode;
    std::vector<Snapshot> list{};
    Snapshot snapshot{};
};

struct AdEvent {
    std::string responseCode;
};

/// Sign-in, leaderboards and saved games. Every call returns at once; its answer is an event in a later frame.
class GameServices {
public:
    struct StartSettings {
        bool savedGames = false;
        bool turnBasedMultiplayer = false;
        bool connectOnStart = false;
        int maxAutoSignInAttempts = 0;
        bool showPopUps = false;
    };
    enum class TimeSpan { Daily, Weekly, AllTime };
    enum class Collection { Public, Social };
    enum class ConflictPolicy { LongestPlayTime = 1, LastKnownGood = 2, MostRecentlyModified = 3 };

    /// "GOOGLE_PLAY_GAMES_EVENT"
    Signal<const GameServicesEvent&> onGameEvent;
    /// "SAVEDGAMES_EVENT"
    Signal<const SavedGamesEvent&> onSavedGamesEvent;
    /// "ADMOB_EVENT"
    Signal<const AdEvent&> onAdEvent;

    virtual ~GameServices() = default;

    /// Throws when the services cannot start; it may be tried again.
    virtual void start(const StartSettings& settings) = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    /// Empty while nobody is signed in.
    virtual Player activePlayer() const = 0;
    virtual void loadPlayerStats() = 0;

    virtual void showAllLeaderboards() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void loadPlayerScore(const std::string& id, TimeSpan span, Collection collection) = 0;
    virtual void loadTopScores(const std::string& id, int count, TimeSpan span, Collection collection) = 0;
    virtual void loadPlayerCenteredScores(const std::string& id, int count, TimeSpan span, Collection collection) = 0;
    /// Has no answer.
    virtual void reportScore(const std::string& id, double score) = 0;

    virtual void loadSnapshots(bool forceReload) = 0;
    /// A name that no snapshot has opens a new, empty one.
    virtual void openSnapshot(const std::string& uniqueName, ConflictPolicy policy) = 0;
    /// Refused unless the snapshot is open. The services set the time stamp.
    virtual void writeSnapshot(const Snapshot& snapshot) = 0;
    virtual void showSavedGames() = 0;
    /// Only a failure is answered.
    virtual void deleteSnapshot(const std::string& uniqueName) = 0;

    virtual AdService& ads() = 0;
};

} // namespace pelvorn
