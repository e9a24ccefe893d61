#pragma once

#include "engine/core/base/MonoBehaviour.h"
#include "game/components/logic/AssetCache.h"
#include "game/components/logic/DebugText.h"
#include "game/components/logic/DeferredCall.h"
#include "game/components/logic/Difficulty.h"
#include "game/components/logic/EntityPools.h"
#include "game/components/logic/GameSounds.h"
#include "game/components/logic/GameStates.h"
#include "game/components/logic/Offers.h"
#include "game/components/logic/Progress.h"
#include "game/components/logic/RunState.h"
#include "game/components/logic/Score.h"
#include "game/components/logic/Scripts.h"
#include "game/components/logic/StageMetrics.h"
#include "game/components/logic/Tunables.h"
#include "game/components/logic/WorldList.h"
#include "platform/gpu/Gpu.h"

namespace pelvorn {

class AudioListener;
class Document;
class GameEngine;
class GameWorldScript;
class GUIComponent;

/// The hub of the game. Each family of fields keeps its own rules; the hub puts them in order and tells the
/// interface, the world and the entities. The families are bases, so scripts and entities read `gameLogic.coin`.
class LogicComponent : public MonoBehaviour,
                       public Tunables,
                       public StageMetrics,
                       public DeferredCall,
                       public DebugText,
                       public GameStates,
                       public WorldList,
                       public RunState,
                       public Difficulty,
                       public EntityPools,
                       public Score,
                       public Offers,
                       public Progress,
                       public GameSounds,
                       public AssetCache,
                       public Scripts {
public:
    GameEngine* gameEngine = nullptr;
    GUIComponent* gui = nullptr;
    std::unique_ptr<GameWorldScript> gameWorld;
    AudioListener* audioListener = nullptr;
    Gpu* gpu = nullptr;
    GpuConfig gpuConfig;
    /// The start-up chain has finished.
    bool inited = false;

    explicit LogicComponent(GameObject& owner);
    ~LogicComponent() override;

    Document& document() const;
    const MemberTable& members() const override;

    // Start-up and the application's focus: LogicComponent.cpp.

    /// Runs the start-up script, which declares the worlds.
    void init();
    void execInit(const std::string& scriptName);
    void poolInit();
    void poolLoad();
    void activate();
    void deactivate();
    /// Saves what was earned since the last save, if anything was.
    void saveBeforeExit();

    // Loading worlds: LogicLevels.cpp. Called from a script, the first three wait until it has returned.

    /// Refuses a name that is not that of a declared world.
    void level_load(const std::string& name);
    void level_restart();
    void level_clear();
    void createWorld();
    void clearWorld();

    // The run: LogicRun.cpp.

    PlayerComponent* createPlayer();
    /// Null when all the enemies of the lane, counted from 0, are in play.
    EnemyComponent* createEnemy(int laneIndex);
    EnemyComponent* createEnemy1() { return createEnemy(0); }
    EnemyComponent* createEnemy2() { return createEnemy(1); }
    EnemyComponent* createEnemy3() { return createEnemy(2); }
    /// Makes a new enemy a bonus carrier when its turn has come.
    void bonusCheck(EnemyComponent& mb, int pathID);

    /// A violent death is a kill; otherwise the enemy got through.
    void onEnemyDeath(EnemyComponent& mb, bool isViolentDeath = true);
    /// Pays one coin, with its sound.
    void payCoin();
    void levelFailed();
    void levelFailedComplete();
    void levelComplete();
    void clearSaveData();

    void bonusHeatFreezeUp();
    void bonusHeatFreezeReset();
    void bonusHeatResetUp();
    void bonusHeatResetReset();
    /// The coin carrier pays for hits, so its death has no effect.
    void bonusCoinUp() {}
    void bonusCoinReset();

    void printSaveInfo() {}
    void printPoolInfo() {}

protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    void run();
    void updateGameVars();
    void assetsInit();
    void loadAssetsComplete();
    void gpuInit();
    void gpuInitializedHandler();
    void onResize();
    void logoHide();
    void initComplete();
    void addConsoleCommands();
    void render();
    void gpuDestroy();

    void level_loaded();

    void updateRun(double dt);
    void startRun();
    void applyPause();
    void updatePlay();
    void onKill(EnemyComponent& enemy);

    Connection gpuReady_;
    std::vector<Connection> stageListeners_;
};

} // namespace pelvorn
