#pragma once

#include "game/components/logic/Tunables.h"

#include <cstdint>

namespace pelvorn {

class Random;

enum class Carrier { None, HeatReset, HeatFreeze, Coin };

/// Heat that one kill takes off. The fourth power keeps it small until the bar is nearly full.
double heatRelief(const Tunables& tunables, double heatLevel);

/// When, where and how fast enemies come. Heat rises with time, shortens the wait between enemies and speeds them up.
class Difficulty {
public:
    /// Milliseconds of running play, and the reading at which the next enemy is due.
    int curLevelTime = 0;
    int timeForCreateEnemy = 0;
    /// The heat: seconds taken off the wait between two enemies.
    double timeForCreateEnemy_decrease = 0;
    bool timeForCreateEnemy_decrease_freeze = false;
    /// The heat level, from 0 to 1, as of the last update.
    double timeForCreateEnemy_ptr = 0;

    /// Enemies counted towards the next carrier, and which it is: heat reset, freeze, coins.
    std::uint32_t freezeCount = 0;
    std::uint32_t bonusId = 0;
    /// The index of a lane that gets no new enemies, or -1.
    int bonusCointPathID = -1;

protected:
    Difficulty(const Tunables& tunables, Random& random) : tunables_(tunables), random_(random) {}

    /// Back to the start of a run. A freeze stays as it is.
    void clearDifficulty();
    /// One update of running play.
    void heatUp();
    void relieveHeat();

    /// True when an enemy is due, and then the next one is scheduled.
    bool takeDueSpawn();
    int pickLane();
    double pickEnemySpeed();
    /// Counts a new enemy and tells what it carries.
    Carrier nextCarrier();

private:
    const Tunables& tunables_;
    Random& random_;
};

} // namespace pelvorn
