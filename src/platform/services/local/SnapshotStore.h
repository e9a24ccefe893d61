#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/local/JsonFile.h"

namespace pelvorn {

/// The player's snapshots, oldest first, in one file: a snapshot's name never becomes a path. A change is on disk when
/// its call returns true.
class SnapshotStore {
public:
    explicit SnapshotStore(std::filesystem::path path) : file_(std::move(path)) {}

    std::vector<Snapshot> list() const;
    std::optional<Snapshot> find(std::string_view uniqueName) const;
    /// Replaces the snapshot of that name, or adds one.
    bool put(const Snapshot& snapshot);
    /// False when there is no such snapshot.
    bool remove(std::string_view uniqueName);

private:
    bool store(const std::vector<Snapshot>& snapshots);

    JsonFile file_;
};

} // namespace pelvorn
