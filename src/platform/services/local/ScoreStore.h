#pragma once

#include "platform/services/local/JsonFile.h"

#include <map>
#include <vector>

namespace pelvorn {

/// The best scores of the one player of this device, by leaderboard. A change is on disk when its call returns.
class ScoreStore {
public:
    struct Entry {
        double score = 0;
        /// Milliseconds since the epoch.
        double time = 0;
    };
    /// Each entry is the player's best since its time, so that a shorter span finds his best within it too: the
    /// best of all first, and each further entry lower and later than the one before, or as high and later.
    using Board = std::vector<Entry>;
    static constexpr double MILLISECONDS_PER_DAY = 24 * 60 * 60 * 1000;
    /// Milliseconds in the longest time span, a week.
    static constexpr double LONGEST_SPAN = 7 * MILLISECONDS_PER_DAY;

    explicit ScoreStore(std::filesystem::path path) : file_(std::move(path)) {}

    std::map<std::string, Board> boards() const;
    Board board(const std::string& id) const { return boards()[id]; }
    void add(const std::string& id, Entry entry);

private:
    JsonFile file_;
};

} // namespace pelvorn
