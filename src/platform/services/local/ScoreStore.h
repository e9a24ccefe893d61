#pragma once

#include "platform/services/local/JsonFile.h"

#include <map>
#include <vector>

namespace pelvorn {

/// The best scores made on this device, by leaderboard. A change is on disk when its call returns.
class ScoreStore {
public:
    static constexpr std::size_t SCORES_KEPT = 10;

    struct Entry {
        double score = 0;
        /// Milliseconds since the epoch.
        double time = 0;
    };
    /// The best first; of two equal scores, the earlier.
    using Board = std::vector<Entry>;

    explicit ScoreStore(std::filesystem::path path) : file_(std::move(path)) {}

    std::map<std::string, Board> boards() const;
    Board board(const std::string& id) const { return boards()[id]; }
    void add(const std::string& id, Entry entry);

private:
    JsonFile file_;
};

} // namespace pelvorn
