#pragma once

#include "platform/services/local/LocalAds.h"
#include "platform/services/local/ScoreStore.h"
#include "platform/services/local/SnapshotStore.h"
#include "platform/services/overlays/ListScreen.h"

#include <set>

namespace pelvorn {

class Platform;

/// Game services for the one player of this device. A leaderboard has one row, that player's best in the time span, so
/// both collections are the same; a snapshot has one version, so there are no conflicts. A snapshot stays open until
/// sign-out.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(Platform& platform, const Phrasebook& phrases, AnswerQueue& answers,
                      std::filesystem::path folder);

    /// Throws when the folder cannot be made.
    void start(const StartSettings& settings) override;
    void signIn() override;
    void signOut() override;
    Player activePlayer() const override;
    void loadPlayerStats() override;

    void showAllLeaderboards() override;
    void showLeaderboard(const std::string& id) override;
    void loadPlayerScore(const std::string& id, TimeSpan span, Collection collection) override;
    void loadTopScores(const std::string& id, int count, TimeSpan span, Collection collection) override;
    void loadPlayerCenteredScores(const std::string& id, int count, TimeSpan span, Collection collection) override;
    void reportScore(const std::string& id, double score) override;

    void loadSnapshots(bool forceReload) override;
    void openSnapshot(const std::string& uniqueName, ConflictPolicy policy) override;
    void writeSnapshot(const Snapshot& snapshot) override;
    void showSavedGames() override;
    void deleteSnapshot(const std::string& uniqueName) override;

    AdService& ads() override { return ads_; }
    SnapshotStore& snapshots() { return snapshots_; }

private:
    double now() const;
    bool canUseSnapshots() const { return signedIn_ && savedGamesEnabled_; }
    /// None, or the one row of the player.
    std::vector<LeaderboardScore> bestWithin(const std::string& id, TimeSpan span) const;
    SavedGamesEvent open(const std::string& uniqueName);
    std::string_view write(Snapshot snapshot);
    void answer(GameServicesEvent event);
    void answer(SavedGamesEvent event);

    Platform& platform_;
    const Phrasebook& phrases_;
    AnswerQueue& answers_;
    std::filesystem::path folder_;
    ScoreStore scores_;
    SnapshotStore snapshots_;
    LocalAds ads_;
    bool started_ = false;
    bool savedGamesEnabled_ = false;
    bool signedIn_ = false;
    std::set<std::string> openSnapshots_;
    std::optional<ListScreen> screen_;
};

} // namespace pelvorn
