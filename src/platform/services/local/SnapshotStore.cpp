/*
 * Keeps the saved games as an array in one JSON object. Nothing is cached: each call reads the
 * file anew, and `put` and `remove` change the list in memory and have `store` write it back
 * whole.
 */
#include "platform/services/local/SnapshotStore.h"

#include <nlohmann/json.hpp>

namespace pelvorn {

using nlohmann::json;

std::vector<Snapshot> SnapshotStore::list() const {
    std::vector<Snapshot> snapshots;
    // Not const, because `[]` then adds a null for a missing key, and the loop passes over null
    // without a turn. On a const object a missing key would be undefined behaviour.
    json stored = file_.read();
    for (const json& entry : stored["snapshots"]) {
        if (entry.is_object()) {
            snapshots.push_back({textIn(entry, "uniqueName"), textIn(entry, "description"),
                                 numberIn(entry, "lastModifiedTimestamp", Snapshot::UNKNOWN),
                                 numberIn(entry, "playedTime", Snapshot::UNKNOWN),
                                 numberIn(entry, "progressValue", Snapshot::UNKNOWN), textIn(entry, "data")});
        }
    }
    return snapshots;
}

std::optional<Snapshot> SnapshotStore::find(std::string_view uniqueName) const {
    const auto snapshots = list();
    const auto found = std::ranges::find(snapshots, uniqueName, &Snapshot::uniqueName);
    return found == snapshots.end() ? std::nullopt : std::optional(*found);
}

bool SnapshotStore::put(const Snapshot& snapshot) {
    auto snapshots = list();
    // A replaced snapshot keeps its place and a new one goes to the end, so the list stays in
    // order of first storing.
    const auto found = std::ranges::find(snapshots, snapshot.uniqueName, &Snapshot::uniqueName);
    (found == snapshots.end() ? snapshots.emplace_back() : *found) = snapshot;
    return store(snapshots);
}

bool SnapshotStore::remove(std::string_view uniqueName) {
    auto snapshots = list();
    const auto isNamed = [uniqueName](const Snapshot& snapshot) { return snapshot.uniqueName == uniqueName; };
    // The file is written only when something was erased. False therefore means an unknown name or
    // a failed write.
    return std::erase_if(snapshots, isNamed) > 0 && store(snapshots);
}

bool SnapshotStore::store(const std::vector<Snapshot>& snapshots) {
    json entries = json::array();
    for (const Snapshot& snapshot : snapshots) {
        entries.push_back({{"uniqueName", snapshot.uniqueName},
                           {"description", snapshot.description},
                           {"lastModifiedTimestamp", jsonNumber(snapshot.lastModifiedTimestamp)},
                           {"playedTime", jsonNumber(snapshot.playedTime)},
                           {"progressValue", jsonNumber(snapshot.progressValue)},
                           {"data", snapshot.data}});
    }
    return file_.write({{"snapshots", std::move(entries)}});
}

} // namespace pelvorn
