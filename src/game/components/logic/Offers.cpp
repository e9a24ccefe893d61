/*
 * Keeps the waits of four offers: two count running play in seconds, two compare wall clock times
 * in milliseconds. A granted offer restarts its own wait.
 */
#include "game/components/logic/Offers.h"

#include "game/Timing.h"

namespace pelvorn {

namespace {

/// A player is asked for a rating only after a record worth being proud of.
constexpr std::uint32_t RATE_US_RECORD = 100;

} // namespace

void Offers::countPlayTime() {
    adsTimeCount += UPDATE_SECONDS;
    if (!rewardedEnabled) {
        rewardedTimeCount += UPDATE_SECONDS;
    }
}

void Offers::decidePigBonus() {
    // As `date` stands still during a launch, a second run after a granted pig gets 0 >= 21600000,
    // which is false.
    bonusCoinPigEnabled = date - bonusCoinTimeCount >= bonusCoinTime;
    if (bonusCoinPigEnabled) {
        bonusCoinTimeCount = date;
    }
}

void Offers::renewRewarded() {
    if (rewardedTimeCount > rewardedTime) {
        rewardedTimeCount = 0;
        rewardedEnabled = true;
    }
}

bool Offers::takeRateUs(std::uint32_t newRecord) {
    const bool isDue = rateusEnabled == 1 && date - rateusTimeCount >= rateusTime && newRecord >= RATE_US_RECORD;
    if (isDue) {
        rateusTimeCount = date;
    }
    return isDue;
}

bool Offers::takeInterstitial() {
    // Strictly more: at exactly 120 seconds nothing is due yet.
    const bool isDue = adsTimeCount > adsTime;
    if (isDue) {
        adsTimeCount = 0;
    }
    return isDue;
}

} // namespace pelvorn
