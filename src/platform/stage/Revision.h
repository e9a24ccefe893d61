#pragma once

#include <cstdint>

namespace pelvorn {

/// A number above 0 that no call has given before.
inline std::uint64_t newRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

/// Notices changes of public fields: gives a new revision whenever it is shown another state than the last time.
template <class State>
class RevisionOf {
public:
    std::uint64_t operator()(const State& state) const {
        if (state != seen_) {
            seen_ = state;
            revision_ = newRevision();
        }
        return revision_;
    }

private:
    mutable State seen_{};
    mutable std::uint64_t revision_ = newRevision();
};

} // namespace pelvorn
