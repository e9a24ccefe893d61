// The logic component's part in a run: its start, spawning, kills, bonuses and its end.

#include "engine/core/GameEngine.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/GameObject.h"
#include "game/components/EnemyComponent.h"
#include "game/components/PlayerComponent.h"
#include "game/components/gui/GUIComponent.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/Log.h"

namespace pelvorn {

namespace {

/// Seconds in which the player watches the hero fall.
constexpr double FAILED_PAGE_DELAY = 2;

/// A kill's coin is tossed in a long arc, where the carrier's only pops up.
constexpr CoinFlight KILL_COIN{.moveSpeedY = -10, .moveSpeedYDamping = 0.98, .alphaSpeedDamping = 0.98, .gravity = 0.5};

} // namespace

// A changed pause is applied before the early return below; otherwise the update that enters the
// pause would leave without pausing the audio.
void LogicComponent::updateRun(double dt) {
    if (updateCountdown()) {
        startRun();
    }
    if (pauseHasChanged()) {
        applyPause();
    }
    if (!gameStarted || levelPaused) {
        return;
    }
    // Heat and spawning stop once the run is over, while the world below keeps updating, also
    // during the delay before the failed page.
    if (levelStarted && !runIsOver()) {
        updatePlay();
    }
    gameWorld->update(dt);
}

void LogicComponent::startRun() {
    clearDifficulty();
    timeForCreateEnemy_decrease_freeze = false;
    soundRunStart();
}

void LogicComponent::applyPause() {
    gameEngine->keepAudioPaused = levelPaused;
    if (levelPaused) {
        gameEngine->audioEngine->pause();
    } else {
        gameEngine->audioEngine->resume();
    }
    if (levelStarted) {
        soundRunPause(levelPaused);
    }
}

void LogicComponent::updatePlay() {
    countPlayTime();
    heatUp();
    gui->hud_heatBarUpdate();
    // The returned enemy is not needed here: if the lane has none to give, this update simply
    // spawns nothing.
    if (takeDueSpawn()) {
        createEnemy(pickLane());
    }
}

// Reuses the cached hero and returns null when there is none. Position and speeds are set before
// respawn().
PlayerComponent* LogicComponent::createPlayer() {
    PlayerComponent* hero = playerComponentCache;
    if (hero) {
        hero->gameObject->active = true;
        hero->transform->position.x = player_x;
        hero->transform->position.z = 0;
        hero->moveSpeed = player_move_speed;
        hero->fireSpeed = 1 / player_fire_speed;
        hero->respawn();
    }
    return hero;
}

// Returns null when the lane has no enemy to give. In that case nextCarrier() is not asked either,
// so no carrier is spent on a missing enemy.
EnemyComponent* LogicComponent::createEnemy(int laneIndex) {
    Lane& lane = lanes.at(laneIndex);
    EnemyComponent* enemy = lane.enemies.take();
    if (enemy) {
        enemy->gameObject->active = true;
        enemy->transform->position.x = enemy_x;
        // The lane holds a pointer to a member of this component, so the height is read afresh at
        // each spawn.
        enemy->transform->position.z = this->*lane.height;
        enemy->moveSpeed = pickEnemySpeed();
        enemy->max_x = player_x;
        gameWorld->layerArr[lane.layer].addChild(enemy->skinContainer);
        enemy->respawn();
        bonusCheck(*enemy, laneIndex);
    }
    return enemy;
}

// Only marks the enemy as a carrier. The heat bonuses take effect later, in onKill().
void LogicComponent::bonusCheck(EnemyComponent& mb, int /*pathID*/) {
    switch (nextCarrier()) {
    case Carrier::HeatReset:
        mb.bonusHeatResetUp();
        break;
    case Carrier::HeatFreeze:
        mb.bonusHeatFreezeUp();
        break;
    case Carrier::Coin:
        mb.bonusCoinUp();
        break;
    case Carrier::None:
        break;
    }
}

// A death that is not violent ends the run, unless the enemy carried a coin: such a carrier may
// get away, and only its path is cleared.
void LogicComponent::onEnemyDeath(EnemyComponent& mb, bool isViolentDeath) {
    if (isViolentDeath) {
        onKill(mb);
    } else if (mb.bonusCoin) {
        bonusCointPathID = -1;
    } else {
        levelFailed();
    }
}

void LogicComponent::onKill(EnemyComponent& enemy) {
    if (countKill()) {
        trace("##NEW_RECORD!!");
        recordAS.play(0, 0);
    }
    if (killPaysCoin()) {
        payCoin();
        const Vector3& at = enemy.transform->position;
        gameWorld->createCoin(theme().coin, at.x, at.z + pig_coin_y, enemy.moveSpeed, KILL_COIN);
    }
    relieveHeat();
    gui->hud_killCounterUpdate();
    // One kill grants at most one bonus; the freeze comes before the reset, and the reset before
    // the coin.
    if (enemy.bonusHeatFreeze) {
        bonusHeatFreezeUp();
    } else if (enemy.bonusHeatReset) {
        bonusHeatResetUp();
    } else if (enemy.bonusCoin) {
        bonusCoinUp();
    }
    callKillHook();
}

void LogicComponent::payCoin() {
    addCoins(1);
    gui->hud_coinUpdate();
    gui->bonusCoinUp();
}

// Only the first call in a run has an effect, so several enemies that get through together fail it
// once.
void LogicComponent::levelFailed() {
    if (!inited || runIsOver()) {
        return;
    }
    trace("###LEVEL_FAILED");
    // Set before the hero is killed, so that a further call returns at the guard above.
    levelIsFailed = true;
    // Must come before the save, which stores the time of the last pig bonus that this may change.
    decidePigBonus();
    soundRunFailed();
    gui->saveGame();
    if (killRecordNew) {
        gui->reportScore(killRecord);
    }
    if (playerComponentCache) {
        playerComponentCache->kill();
    }
    invokeSingle([this] { levelFailedComplete(); }, FAILED_PAGE_DELAY);
}

void LogicComponent::levelFailedComplete() {
    debugPrint(fmt::format("rewarded time: {}/{}", rewardedTimeCount, rewardedTime));
    // Comes before the page is shown, so that the page finds the rewarded button already renewed.
    renewRewarded();
    gui->showLevelFailed();
    // The record is tested first, so a run without one leaves the rate-us wait untouched. When the
    // rate-us page is shown, the return skips takeInterstitial(), and an advertisement that is due
    // stays due for the next failed run.
    if (killRecordNew && takeRateUs(killRecord)) {
        gui->showRateUs();
        return;
    }
    debugPrint(fmt::format("ads time: {}/{}", adsTimeCount, adsTime));
    if (takeInterstitial()) {
        gui->showInterstitialAd();
    }
}

// Does nothing after a failure, so a run never ends both ways.
void LogicComponent::levelComplete() {
    if (runIsOver()) {
        return;
    }
    trace("###LEVEL_COMPLETE");
    levelIsCompleted = true;
    gui->showLevelComplete();
}

void LogicComponent::clearSaveData() {
    trace("###CLEAR_SAVE_DATA");
    // Makes updateRun() return early, which halts both play and the world.
    gameStarted = false;
    wipeProgress();
}

// Drops the heat to zero and sets the freeze flag, which stays until bonusHeatFreezeReset() or the
// next startRun() clears it.
void LogicComponent::bonusHeatFreezeUp() {
    timeForCreateEnemy_decrease_freeze = true;
    timeForCreateEnemy_decrease = 0;
    gui->bonusHeatFreezeUp();
    soundBonus();
}

void LogicComponent::bonusHeatFreezeReset() {
    timeForCreateEnemy_decrease_freeze = false;
    gui->bonusHeatFreezeReset();
}

// Clears the heat gathered so far but leaves the freeze flag as it is.
void LogicComponent::bonusHeatResetUp() {
    timeForCreateEnemy_decrease = 0;
    freezeCount = 0;
    gui->bonusHeatResetUp();
    soundBonus();
}

void LogicComponent::bonusHeatResetReset() {
    gui->bonusHeatResetReset();
}

void LogicComponent::bonusCoinReset() {
    gui->bonusCoinReset();
}

} // namespace pelvorn
