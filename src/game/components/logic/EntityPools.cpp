/*
 * Builds the hero and the enemies step by step, then recycles them between each lane's free and
 * active lists. An enemy leaves play through `returnEnemy`, reached by its own callback, by a
 * reset or by the numbered wrappers. Destruction goes through the game objects, and the `forget`
 * overloads drop the pointers kept here.
 */
#include "game/components/logic/EntityPools.h"

#include "engine/core/base/GameObject.h"
#include "game/components/EnemyComponent.h"
#include "game/components/PlayerComponent.h"

namespace pelvorn {

namespace {

constexpr int ENEMIES_PER_LANE = 10;

// The object is inactive before its component is added, and `gameLogic` is set before `start`, so
// the entity can rely on it there.
template <class Entity>
Entity& createEntity(const char* name, LogicComponent& logic) {
    GameObject& object = GameObject::create(name);
    object.active = false;
    auto& entity = object.addComponent<Entity>();
    entity.gameLogic = &logic;
    entity.start();
    return entity;
}

} // namespace

void EntityPools::forget(EnemyComponent& enemy) {
    for (Lane& lane : lanes) {
        lane.enemies.forget(enemy);
    }
}

void EntityPools::forget(const PlayerComponent& hero) {
    if (playerComponentCache == &hero) {
        playerComponentCache = nullptr;
    }
}

bool EntityPools::buildNextPool(LogicComponent& logic) {
    // The steps run from -1 to 3: the first builds nothing, 0 builds the hero, 1 to 3 a lane each.
    // The fifth call builds the last lane and returns false, and later calls do nothing.
    if (poolQueueID > LANE_COUNT) {
        return false;
    }
    if (poolQueueID == 0) {
        playerComponentCache = &createEntity<PlayerComponent>("player", logic);
    } else if (poolQueueID > 0) {
        Lane& lane = lanes[poolQueueID - 1];
        for (int i = 0; i < ENEMIES_PER_LANE; ++i) {
            auto& enemy = lane.enemies.add(createEntity<EnemyComponent>(lane.objectName, logic));
            // The callback keeps references to the lane and the enemy, so this object must not be
            // moved or copied once its pools are built.
            enemy.returnToPoolCallback = [&lane, &enemy](EntityBaseComponent*) { returnEnemy(lane, enemy); };
        }
    }
    return ++poolQueueID <= LANE_COUNT;
}

void EntityPools::resetEntities() {
    for (Lane& lane : lanes) {
        // Takes the front anew each time, because returning an enemy changes the list being
        // walked.
        while (!lane.enemies.active().empty()) {
            EnemyComponent& enemy = *lane.enemies.active().front();
            enemy.reset();
            returnEnemy(lane, enemy); // Already done, unless a script has tampered with the enemy.
        }
    }
    if (playerComponentCache) {
        playerComponentCache->reset();
    }
}

void EntityPools::destroyEntities() {
    if (playerComponentCache) {
        playerComponentCache->gameObject->destroy();
    }
    for (Lane& lane : lanes) {
        // Copies, because each enemy leaves its list as it goes.
        for (const auto& list : {lane.enemies.free(), lane.enemies.active()}) {
            for (EnemyComponent* enemy : list) {
                enemy->gameObject->destroy();
            }
        }
    }
}

void EntityPools::returnEnemy(Lane& lane, EnemyComponent& enemy) {
    enemy.skinContainer.removeFromParent();
    enemy.gameObject->active = false;
    lane.enemies.giveBack(enemy);
}

} // namespace pelvorn
