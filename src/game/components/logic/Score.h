#pragma once

#include <cstdint>

namespace pelvorn {

/// The run's kills, the all-time record and the player's coins.
class Score {
public:
    std::uint32_t killCount = 0;
    std::uint32_t killRecord = 0;
    /// The record when the run began, and by how much the run has beaten it.
    std::uint32_t killRecordPrev = 0;
    std::uint32_t killRecordDist = 0;
    /// The run has beaten an earlier record. A player's very first record does not count.
    bool killRecordNew = false;
    std::uint32_t coin = 0;

    /// Never wraps, in either direction.
    void addCoins(std::int64_t amount);

protected:
    void clearRunScore();
    /// True for the one kill of a run that makes the record new.
    bool countKill();
    /// Whether the kill just counted pays a coin.
    bool killPaysCoin() const;
};

} // namespace pelvorn
