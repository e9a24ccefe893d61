/*
 * Keeps one cloud snapshot in step with the local progress. A listing answer selects the first
 * snapshot, or names a new one if there are none, and opens it; the opened text then goes to the
 * game logic. Writing sends the current progress, and a successful write opens the snapshot again.
 * Requests return at once and their answers arrive in `onSavedGames`; without a service pointer,
 * nothing is sent. The list of known texts keeps the game's own writes from being loaded back over
 * newer progress.
 */
#include "game/components/gui/services/CloudSave.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr const char* NEW_SNAPSHOT_NAME = "Pelvorn_save000";
/// Far more saves than a stale answer can lag behind, in 32 KB.
constexpr std::size_t MAX_KNOWN_TEXTS = 4096;

} // namespace

const MemberTable& SavedGame::members() const {
    // The pointers name members of `Snapshot`, which `SavedGame` inherits, so scripts read the
    // record itself and not a copy.
    static const MemberTable table = Members<SavedGame>("SavedGame")
                                         .field("uniqueName", &Snapshot::uniqueName)
                                         .field("description", &Snapshot::description)
                                         .field("lastModifiedTimestamp", &Snapshot::lastModifiedTimestamp)
                                         .field("playedTime", &Snapshot::playedTime)
                                         .field("progressValue", &Snapshot::progressValue)
                                         .field("data", &Snapshot::data);
    return table;
}

void CloudSave::getAllSavedGames() {
    if (link_.playGamesServices) {
        link_.awaitAnswer();
        requestSavedGames();
    }
}

void CloudSave::requestSavedGames() {
    if (link_.playGamesServices) {
        link_.playGamesServices->loadSnapshots(/* forceReload */ false);
    }
}

void CloudSave::createNewGame() {
    currentGame = std::make_unique<SavedGame>(Snapshot());
    // Only the name is filled in, since opening goes by name alone. The name is fixed, so creating
    // a game twice leads to the same snapshot.
    currentGame->uniqueName = NEW_SNAPSHOT_NAME;
    openGame();
}

void CloudSave::openGame() {
    if (link_.playGamesServices && currentGame) {
        link_.playGamesServices->openSnapshot(currentGame->uniqueName, GameServices::ConflictPolicy::LastKnownGood);
    }
}

void CloudSave::writeDataToOpenedGame(const std::string& JsonData) {
    link_.servicesOut("JsonData: " + JsonData);
    if (link_.playGamesServices && currentGame) {
        // Noted before the write goes out, because a successful write is followed by an open that
        // can return this very text.
        rememberText(JsonData);
        currentGame->data = JsonData;
        link_.playGamesServices->writeSnapshot(*currentGame);
    }
}

void CloudSave::loadGameComplete(const std::string& jsonData) {
    // A known text is a read-back or a stale copy: it could only take away what was earned or bought since.
    if (rememberText(jsonData) && link_.logic().loadCloudCopy(jsonData)) {
        link_.showLoadedProgress();
    }
}

void CloudSave::openSavedGames_UI() {
    if (link_.playGamesServices) {
        link_.playGamesServices->showSavedGames();
    }
}

void CloudSave::deleteSavedGame() {
    if (link_.playGamesServices && currentGame) {
        link_.playGamesServices->deleteSnapshot(currentGame->uniqueName);
    }
}

void CloudSave::onSavedGames(const SavedGamesEvent& event) {
    // Comes before the code is examined, so that errors and cancellations end the wait as well.
    link_.answerArrived();
    const auto& code = event.responseCode;
    if (code == response::ON_LOAD_SAVEDGAMES_SUCCESS) {
        link_.servicesOut("Load Saved games Success");
        savedGamesListed(event.list);
    } else if (code == response::ON_OPEN_SUCCESS) {
        link_.servicesOut("Open Saved games Success");
        link_.servicesOut("Json String Data : " + event.snapshot.data);
        loadGameComplete(event.snapshot.data);
    } else if (code == response::ON_WRITE_SUCCESS) {
        link_.servicesOut("Write Saved games Success");
        // Opens the snapshot again for the next write. This does not loop: an opened snapshot is
        // only read, and its text is already known.
        openGame();
    } else if (code == response::ON_WRITE_ERROR_FILE_NOT_OPEN) {
        link_.servicesOut("Write error: file not open");
        // Only reopens the snapshot; the rejected text is not sent again here, so the cloud copy
        // waits for the next save.
        openGame();
    } else if (code == response::ON_UI_CANCEL) {
        link_.servicesOut("Saved games UI Cancel");
    } else if (code == response::ON_UI_LOAD_GAME) {
        link_.servicesOut("On UI Load Selected Game");
        chooseGame(event.snapshot);
    } else if (code == response::ON_UI_CREATE_GAME) {
        link_.servicesOut("On UI Create New Save Game");
        createNewGame();
    } else {
        link_.servicesOut("SavedGames ERROR " + code);
    }
}

void CloudSave::savedGamesListed(const std::vector<Snapshot>& list) {
    // Destroys the records of the previous listing, so pointers to them must not be kept.
    // `currentGame` is a separate copy and is unaffected.
    savedGames.clear();
    for (const Snapshot& snapshot : list) {
        savedGames.push_back(std::make_unique<SavedGame>(snapshot));
    }
    if (list.empty()) {
        createNewGame();
        return;
    }
    // The return above guarantees that there is a first entry. The order is taken as the service
    // delivers it.
    chooseGame(list.front());
    link_.servicesOut("currentGame data : " + list.front().data);
}

void CloudSave::chooseGame(const Snapshot& snapshot) {
    currentGame = std::make_unique<SavedGame>(snapshot);
    link_.servicesOut("currentGame uniqueName : " + snapshot.uniqueName);
    link_.servicesOut("currentGame description : " + snapshot.description);
    link_.servicesOut("currentGame lastModifiedTimestamp : " + formatNumber(snapshot.lastModifiedTimestamp));
    link_.servicesOut("currentGame playedTime : " + formatNumber(snapshot.playedTime));
    link_.servicesOut("currentGame progressValue : " + formatNumber(snapshot.progressValue));
    openGame();
}

bool CloudSave::rememberText(std::string_view text) {
    const std::size_t hash = std::hash<std::string_view>()(text);
    // Erasing and then appending moves a text that is met again to the end. With A, B, C known,
    // meeting A gives B, C, A and returns false; meeting D appends it and returns true.
    const bool isNew = std::erase(knownTexts_, hash) == 0;
    // Only a new text can find the list full, since a known one has just freed its place. The
    // first entry is the one met longest ago, so it is the one to drop.
    if (knownTexts_.size() == MAX_KNOWN_TEXTS) {
        knownTexts_.erase(knownTexts_.begin());
    }
    knownTexts_.push_back(hash);
    return isNew;
}

} // namespace pelvorn
