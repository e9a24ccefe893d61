#pragma once

#include "platform/storage/SafeFile.h"
#include "platform/storage/SaveRecord.h"

namespace pelvorn {

/// A record that lasts from launch to launch, as NAME.json in the data folder.
class SaveSlot {
public:
    /// What was last flushed, or an empty record; changes reach the disk with `flush`.
    SaveRecord data;

    explicit SaveSlot(std::string_view name);
    SaveSlot(std::string_view name, const std::filesystem::path& folder);

    /// On failure the old save stays whole and the user is warned.
    bool flush();
    /// Empties the record and removes it from the disk.
    void clear();

    static const MemberTable& recordMembers();

private:
    SafeFile file_;
};

} // namespace pelvorn
