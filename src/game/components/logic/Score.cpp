/*
 * Counts kills against the record and adds up coins. clearRunScore keeps the old record aside
 * before a run, and countKill measures the run's kills against that copy while the record itself
 * rises.
 */
#include "game/components/logic/Score.h"

#include "platform/Numbers.h"

namespace pelvorn {

namespace {

constexpr std::uint32_t KILLS_PER_COIN = 5;

// Adding in double lets 3 and -5 reach toInt as -2, not as a wrapped unsigned number.
std::uint32_t limitedSum(std::uint32_t count, std::int64_t amount) {
    return toInt<std::uint32_t>(count + static_cast<double>(amount));
}

} // namespace

void Score::addCoins(std::int64_t amount) {
    coin = limitedSum(coin, amount);
}

void Score::clearRunScore() {
    killRecordPrev = killRecord;
    killRecordDist = killCount = 0;
    killRecordNew = false;
}

bool Score::countKill() {
    killCount = limitedSum(killCount, 1);
    if (killCount <= killRecord) {
        return false;
    }
    // With an old record of 10, kill 11 gives true and kill 12 false; with 0 it stays false.
    const bool becomesNew = !killRecordNew && killRecordPrev > 0;
    killRecordNew = killRecordNew || becomesNew;
    killRecord = killCount;
    killRecordDist = killCount - killRecordPrev;
    return becomesNew;
}

// Ask this after countKill, since a count of 0 would pay as well.
bool Score::killPaysCoin() const {
    return killCount % KILLS_PER_COIN == 0;
}

} // namespace pelvorn
