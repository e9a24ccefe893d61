#pragma once

#include "platform/storage/SafeFile.h"
#include "platform/storage/SaveRecord.h"

namespace pelvorn {

class NoticeBoard;

/// A record that lasts from launch to launch, as NAME.json in the data folder.
class SaveSlot {
public:
    /// What was last flushed, or an empty record; changes reach the disk with `flush`.
    SaveRecord data;

    /// In the platform's data folder, and the player is told on the platform's notice board when it cannot be written.
    explicit SaveSlot(std::string_view name);
    /// With no notice board, only the log hears of failures.
    SaveSlot(std::string_view name, const std::filesystem::path& folder, NoticeBoard* notices = nullptr);

    /// On failure the old save stays whole and the user is warned, and on the first failure after a success (or after
    /// the launch) the player is shown a notice too.
    bool flush();
    /// While the last flush failed, shows its notice once more, as where the player looks next: the notice of a save
    /// that fails as a run ends comes while the hero falls.
    void remindOfFailure() const;
    /// Empties the record and removes it from the disk.
    void clear();

    static const MemberTable& recordMembers();

private:
    SafeFile file_;
    NoticeBoard* notices_;
    bool failing_ = false;
};

} // namespace pelvorn
