#pragma once

#include "game/components/gui/services/ServiceLink.h"
#include "platform/script/HostObject.h"

namespace pelvorn {

/// A snapshot record that scripts can read.
struct SavedGame : HostObject, Snapshot {
    explicit SavedGame(Snapshot snapshot) : Snapshot(std::move(snapshot)) {}

    const MemberTable& members() const override;
};

/// The cloud copy of the progress: one snapshot, read after sign-in and written after every save.
class CloudSave {
public:
    std::vector<std::unique_ptr<SavedGame>> savedGames;
    /// The snapshot in use; null until the list has answered.
    std::unique_ptr<SavedGame> currentGame;

    explicit CloudSave(ServiceLink& link) : link_(link) {}

    void getAllSavedGames();
    void createNewGame();
    void openGame();
    void writeDataToOpenedGame(const std::string& JsonData);
    /// Changes nothing for a text that is no JSON object, or that this launch has already read or written.
    void loadGameComplete(const std::string& jsonData);
    void openSavedGames_UI();
    void deleteSavedGame();
    void onSavedGames(const SavedGamesEvent& event);

protected:
    /// `getAllSavedGames` without the lock.
    void requestSavedGames();

private:
    void savedGamesListed(const std::vector<Snapshot>& list);
    void chooseGame(const Snapshot& snapshot);
    /// Notes the text as known, and tells whether it was new.
    bool rememberText(std::string_view text);

    ServiceLink& link_;
    /// Hashes, the most recently met last.
    std::vector<std::size_t> knownTexts_;
};

} // namespace pelvorn
