#pragma once

#include <cstdint>

namespace pelvorn {

/// When the pig bonus, the rate-us page, an advertisement and the rewarded button come back.
class Offers {
public:
    /// The wall clock at launch, in milliseconds since the epoch. It stands for "now" all through the launch.
    double date = 0;

    /// Milliseconds between two pig bonuses, and the wall clock at the last.
    double bonusCoinTime = 21600000;
    double bonusCoinTimeCount = 0;
    /// The next level-failed page offers the pig.
    bool bonusCoinPigEnabled = false;

    /// Milliseconds between two automatic rate-us pages, and the wall clock at the last.
    double rateusTime = 1800000;
    double rateusTimeCount = 0;
    int rateusEnabled = 1;

    /// Seconds of running play between two interstitials.
    double adsTime = 120;
    double adsTimeCount = 0;

    /// Seconds of running play until a used rewarded button works again.
    bool rewardedEnabled = true;
    double rewardedTime = 75;
    double rewardedTimeCount = 0;

protected:
    /// One update of running play.
    void countPlayTime();
    void decidePigBonus();
    void renewRewarded();
    /// These are true when the offer is due, and then its wait starts again.
    bool takeRateUs(std::uint32_t newRecord);
    bool takeInterstitial();
};

} // namespace pelvorn
