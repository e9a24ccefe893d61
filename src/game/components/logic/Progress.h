#pragma once

#include "platform/storage/SaveSlot.h"

#include <vector>

namespace pelvorn {

class DebugText;
class Offers;
class Score;
class WorldList;

/// What lasts from launch to launch, in three copies: the local slot, the mirror `saveData`, and the cloud, which
/// gets the mirror as JSON. Between two copies, the one that is worth more coins wins, and at equal worth the local
/// one, which holds the progress that the player has now. The kill record is the higher of the two, and a world that
/// either copy opened stays open.
class Progress {
public:
    SaveSlot localSave{"PELVORN_SAVE000"};
    /// While set, loading takes the local copy without comparing.
    bool localSaveEnabled = true;
    SaveRecord saveData;
    bool haveSave = false;
    std::string lang = "en";
    /// The titles of the worlds that were bought.
    std::vector<std::string> levelOpenNameArr;

    /// Writes the local slot and the mirror. The interface's `saveGame` adds the cloud.
    void saveGame();
    /// Reads the better copy into the fields, and the fields into both copies.
    void loadGame();
    /// Loads a cloud copy; it wins only if it is worth more than the live progress. False for a text that is no JSON
    /// object.
    bool loadCloudCopy(std::string_view json);
    /// The record's coins plus those spent on its worlds, each world counted once.
    double getSaveDataValue(const SaveRecord& data);
    /// Whether an entry of the opened worlds names this world, under any of its names.
    bool hasOpened(std::string_view title) const;

protected:
    Progress(Score& score, Offers& offers, const WorldList& worlds, DebugText& debug)
        : score_(score), offers_(offers), worlds_(worlds), debug_(debug) {}

    void wipeProgress();
    /// Never before the first load: until then the fields hold defaults, not the player's progress.
    bool hasUnsavedProgress() const;

private:
    /// At equal worth, only a local record that was never saved gives way.
    bool mirrorIsWorthMore();
    /// Adds the entries that name a world which is not open yet.
    void keepOpened(const std::vector<std::string>& entries);
    /// 0 for a record that was never saved.
    static std::uint32_t recordOf(const SaveRecord& record);
    void write(SaveRecord& record, bool saved) const;
    void read(const SaveRecord& record);
    SaveRecord liveRecord() const;
    void logProgress() const;

    Score& score_;
    Offers& offers_;
    const WorldList& worlds_;
    DebugText& debug_;
    /// The progress as the disk has it.
    std::optional<SaveRecord> stored_;
};

} // namespace pelvorn
