#pragma once

#include <cstdint>

struct lua_State;

namespace pelvorn {

/// The steps that a search in a text takes, charged to the script in batches so that counting them costs little.
/// A step (one character tried against one item of a pattern) takes about as long as an instruction, and is charged
/// as one.
class StepCounter {
public:
    explicit StepCounter(lua_State* lua) : lua_(lua) {}

    /// May raise the script's error for running too long.
    void count(std::int64_t steps) {
        steps_ += steps;
        if (steps_ >= STEPS_PER_CHARGE) {
            pay();
        }
    }
    /// Charges what is left over; the search is done.
    void pay();

    lua_State* lua() const { return lua_; }

private:
    static constexpr std::int64_t STEPS_PER_CHARGE = 1024;

    lua_State* lua_;
    std::int64_t steps_ = 0;
};

} // namespace pelvorn
