/*
 * Holds the pacing of a run as a clock, a heat value and a few counters. `heatUp` advances the
 * clock and the heat, `takeDueSpawn` compares the clock with the next due time, and the picking
 * methods then give the new enemy its lane, speed and load. Kills feed back through `relieveHeat`,
 * which lengthens the waits again.
 */
#include "game/components/logic/Difficulty.h"

#include "game/Timing.h"
#include "platform/Random.h"

#include <array>

namespace pelvorn {

namespace {

struct CarrierTurn {
    Carrier carrier;
    /// It comes with the next counted enemy whose number is a multiple of this.
    std::uint32_t multiple;
};

constexpr std::array<CarrierTurn, 3> CARRIER_CYCLE{
    {{Carrier::HeatReset, 16}, {Carrier::HeatFreeze, 16}, {Carrier::Coin, 9}}};

} // namespace

// Blends from the minimum to the maximum relief: at level 0.5 the weight is 0.0625, so only a
// sixteenth of the way.
double heatRelief(const Tunables& tunables, double heatLevel) {
    const double weight = heatLevel * heatLevel * heatLevel * heatLevel;
    return tunables.enemy_create_time_player_reset_min * (1 - weight) +
           tunables.enemy_create_time_player_reset_max * weight;
}

void Difficulty::clearDifficulty() {
    curLevelTime = timeForCreateEnemy = 0;
    timeForCreateEnemy_decrease = timeForCreateEnemy_ptr = 0;
    freezeCount = bonusId = 0;
    bonusCointPathID = -1;
}

// A freeze stops the heat from growing, but the clock runs on and enemies keep coming.
void Difficulty::heatUp() {
    countMilliseconds(curLevelTime, std::numeric_limits<int>::max());
    if (!timeForCreateEnemy_decrease_freeze && timeForCreateEnemy_decrease < tunables_.enemy_create_time_decrease_max) {
        timeForCreateEnemy_decrease += tunables_.enemy_create_time_decrease_speed;
    }
    timeForCreateEnemy_ptr = timeForCreateEnemy_decrease / tunables_.enemy_create_time_decrease_max;
}

void Difficulty::relieveHeat() {
    timeForCreateEnemy_decrease -= heatRelief(tunables_, timeForCreateEnemy_ptr);
    if (timeForCreateEnemy_decrease < 0) {
        timeForCreateEnemy_decrease = 0;
    }
}

bool Difficulty::takeDueSpawn() {
    if (curLevelTime <= timeForCreateEnemy) {
        return false;
    }
    const double seconds =
        tunables_.enemy_create_time + random_.next() * tunables_.enemy_create_time_rand - timeForCreateEnemy_decrease;
    // Counts from the previous due time, not from the clock, so a late update does not shift the
    // schedule. With 1000 due and a wait of 2.2 seconds, the next is due at 3200.
    timeForCreateEnemy = toInt(timeForCreateEnemy + seconds * 1000);
    return true;
}

int Difficulty::pickLane() {
    const double roll = random_.next();
    switch (bonusCointPathID) {
    case -1:
        return roll < 0.33 ? 0 : roll < 0.66 ? 1 : 2;
    case 0:
        return roll < 0.5 ? 1 : 2;
    case 1:
        return roll < 0.5 ? 0 : 2;
    default:
        return roll < 0.5 ? 0 : 1;
    }
}

double Difficulty::pickEnemySpeed() {
    return tunables_.enemy_move_speed + random_.next() * tunables_.enemy_move_speed_rand +
           timeForCreateEnemy_decrease * tunables_.enemy_move_speed_increase_mul;
}

// Without freezes, a fresh run gives the heat reset to enemy 16, the heat freeze to 32, coins to
// 36 and the next reset to 48. Enemies that come during a freeze are not counted.
Carrier Difficulty::nextCarrier() {
    if (timeForCreateEnemy_decrease_freeze) {
        return Carrier::None;
    }
    ++freezeCount;
    if (bonusId >= CARRIER_CYCLE.size() || freezeCount % CARRIER_CYCLE[bonusId].multiple != 0) {
        return Carrier::None;
    }
    const Carrier carrier = CARRIER_CYCLE[bonusId].carrier;
    bonusId = (bonusId + 1) % CARRIER_CYCLE.size();
    return carrier;
}

} // namespace pelvorn
