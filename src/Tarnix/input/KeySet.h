#pragma once

#include <algorithm>
#include <vector>

namespace pelvorn {

/// One flag per key code, all false at first. Only the few codes that are set take room.
class KeySet {
public:
    KeySet() { codes_.reserve(USUAL_MOST); }

    bool operator[](int code) const { return std::ranges::find(codes_, code) != codes_.end(); }
    bool any() const { return !codes_.empty(); }
    void clear() { codes_.clear(); }

    void set(int code, bool value) {
        std::erase(codes_, code);
        if (value) {
            codes_.push_back(code);
        }
    }

    /// Becomes the codes that are set in `these` and not in `those`.
    void assignDifference(const KeySet& these, const KeySet& those) {
        codes_ = these.codes_;
        std::erase_if(codes_, [&those](int code) { return those[code]; });
    }

private:
    static constexpr std::size_t USUAL_MOST = 16;

    std::vector<int> codes_;
};

} // namespace pelvorn
