#pragma once

#include "drive/AllocationCounter.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

/// The lines that have not been read yet. When nobody reads, the oldest make room. Keeping a line does not count as an
/// allocation of the game's.
class Backlog {
public:
    static constexpr std::size_t CAPACITY = 16384;

    void add(std::string_view line) {
        const AllocationCounter uncounted(nullptr);
        if (lines_.size() == CAPACITY) {
            lines_.pop_front();
        }
        lines_.emplace_back(line);
    }

    std::vector<std::string> take() {
        std::vector<std::string> taken(std::move_iterator(lines_.begin()), std::move_iterator(lines_.end()));
        lines_.clear();
        return taken;
    }

private:
    std::deque<std::string> lines_;
};

} // namespace pelvorn
