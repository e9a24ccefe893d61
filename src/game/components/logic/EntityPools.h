#pragma once

#include "game/Pool.h"
#include "game/components/logic/Tunables.h"

#include <array>

namespace pelvorn {

class EnemyComponent;
class LogicComponent;
class PlayerComponent;

struct Lane {
    /// The name of its enemies' game objects.
    const char* objectName;
    double Tunables::*height;
    /// The world's depth layer that they run in.
    int layer;
    /// The active ones are in play or dying, oldest first.
    Pool<EnemyComponent> enemies = {};
};

/// The hero and the enemies. All are made during start-up, so that a run creates nothing.
class EntityPools {
public:
    static constexpr int LANE_COUNT = 3;

    PlayerComponent* playerComponentCache = nullptr;
    std::array<Lane, LANE_COUNT> lanes{{{"enemy1", &Tunables::enemy_path1_z, 2},
                                        {"enemy2", &Tunables::enemy_path2_z, 4},
                                        {"enemy3", &Tunables::enemy_path3_z, 6}}};
    /// The step of building that comes next.
    int poolQueueID = -1;

    void returnEnemy1(EnemyComponent& mb) { returnEnemy(lanes[0], mb); }
    void returnEnemy2(EnemyComponent& mb) { returnEnemy(lanes[1], mb); }
    void returnEnemy3(EnemyComponent& mb) { returnEnemy(lanes[2], mb); }

    /// For an entity that is being destroyed.
    void forget(EnemyComponent& enemy);
    void forget(const PlayerComponent& hero);

protected:
    /// Builds the hero or one lane. False when that was the last step.
    bool buildNextPool(LogicComponent& logic);
    /// Takes everyone out of play.
    void resetEntities();
    void destroyEntities();

private:
    static void returnEnemy(Lane& lane, EnemyComponent& enemy);
};

} // namespace pelvorn
