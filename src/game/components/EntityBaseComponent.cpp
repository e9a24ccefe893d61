/*
 * Carries an entity through its life: respawn() or a subclass's enterWorld() takes it out of the
 * pool, takeDamage() or kill() ends it, and a reset puts it back. Two flags hold the state, isDead
 * and addedToPool, and onUpdate() acts on the pair: a living entity runs its hit effect, a dead
 * one that is not yet pooled is reset. Damage passes through calcDamage() and then either
 * onTakeDamage() or onDeath(), which subclasses can override. onAwake() must come before a
 * respawn, because revive() reads the transform found there.
 */
#include "game/components/EntityBaseComponent.h"

#include "engine/core/GameEngine.h"
#include "engine/core/base/GameObject.h"
#include "game/PixelArt.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

// Units per update. Since z grows down the screen, the negative speed throws the body up, and
// gravity, added at each update, brings it down again.
constexpr double FLIGHT_SPEED_X = 2.5;
constexpr double FLIGHT_SPEED_Y = -2;
constexpr double FLIGHT_GRAVITY = 0.5;
/// Longer than any level name, so that a respawn never allocates.
constexpr std::size_t WORLD_NAME_CAPACITY = 31;

/// Scripts pass the parts of a hit one by one.
template <void (EntityBaseComponent::*Operation)(const Damage&)>
void withDamage(EntityBaseComponent& self, double amount, EntityBaseComponent* instigatedBy,
                std::string_view damageType, const Vector3* momentum) {
    (self.*Operation)({amount, instigatedBy, damageType, momentum});
}

} // namespace

void EntityBaseComponent::onAwake() {
    gameEngine = GameEngine::instance;
    transform = gameObject->getComponent<TransformComponent>();
    worldName.reserve(WORLD_NAME_CAPACITY);
}

void EntityBaseComponent::onReset() {
    // A second reset does nothing, so one life makes one return to the pool.
    if (addedToPool) {
        return;
    }
    addedToPool = isDead = true;
    skinContainer.visible = false;
    // Comes last, so that a callback which respawns the entity at once does not have its new state
    // overwritten.
    returnToPool();
}

void EntityBaseComponent::onUpdate(double /*dt*/) {
    if (!isDead) {
        updateHitEffect();
    } else if (!addedToPool) {
        // hideOn is not consulted here: a dead entity leaves at its next update. A subclass that
        // shows a death has to override this.
        reset();
    }
}

void EntityBaseComponent::onDestroy() {
    returnToPoolCallback = initCallback = nullptr;
    skinContainer.removeFromParent();
    if (gameLogic) {
        // A bullet can have this entity as its target, so the world has to drop the pointer before
        // the entity is gone.
        gameLogic->gameWorld->forgetTarget(*this);
    }
}

void EntityBaseComponent::respawn() {
    addedToPool = false;
    if (isDead) {
        revive();
        showOn = showPreOn = true;
        showTimeCount = 0;
    }
}

bool EntityBaseComponent::enterWorld() {
    // Read first, because revive() clears isDead. Unlike respawn(), this method leaves the phases
    // of appearing alone.
    const bool wasDead = isDead;
    worldName = gameLogic->levelName;
    addedToPool = false;
    if (wasDead) {
        revive();
    }
    return wasDead;
}

void EntityBaseComponent::revive() {
    isDead = false;
    skinContainer.setPosition(transform->position.x, transform->position.z);
    skinContainer.visible = true;
    // A change to healthDef counts from the next life on.
    health = healthDef;
    fireTimeCount = fireReloadTimeCount = 0;
    velocity.x = velocity.z = 0;
    godmodeOnHitOn = hitEffectOn = hideOn = false;
    hitEffectTimeCount = hideTimeCount = 0;
}

// Goes straight to onDeath(), so neither takeDamageEnabled nor remaining health can prevent it.
// The amount reported is the health that was left.
void EntityBaseComponent::kill() {
    isDead = true;
    onDeath({health, this, "self"});
}

void EntityBaseComponent::takeDamage(const Damage& damage) {
    if (!takeDamageEnabled || isDead) {
        return;
    }
    calcDamage(damage);
    // Exactly zero is death: health 1 and a hit of 1 leave 0, which goes to onDeath().
    if (health > 0) {
        onTakeDamage(damage);
    } else {
        // Set before the hook runs, so a further takeDamage() from inside onDeath() returns at the
        // guard.
        isDead = true;
        onDeath(damage);
    }
}

void EntityBaseComponent::calcDamage(const Damage& damage) {
    health -= damage.amount;
}

void EntityBaseComponent::onTakeDamage(const Damage& /*damage*/) {
    hitEffectOn = true;
    hitEffectTimeCount = 0;
}

void EntityBaseComponent::onDeath(const Damage& /*damage*/) {
    hideOn = true;
    hideTimeCount = 0;
}

void EntityBaseComponent::returnToPool() {
    // Calls a copy, so the callback may clear or replace the member without destroying the
    // function that is running.
    if (const Callback callback = returnToPoolCallback) {
        callback(this);
    }
}

void EntityBaseComponent::init() {
    // A temporary entity supplies the defaults, so their values stand only in the member
    // initialisers. Health and the pool flags are not touched. The callback at the end can
    // override what was just restored.
    const EntityBaseComponent defaults(*gameObject);
    takeDamageEnabled = true;
    godmodeOnHitOn = hitEffectOn = showOn = showPreOn = hideOn = false;
    fireTimeCount = fireReloadTime = fireReloadTimeCount = hitEffectTimeCount = showTimeCount = hideTimeCount = 0;
    velocity = defaults.velocity;
    moveDir = defaults.moveDir;
    moveSpeed = defaults.moveSpeed;
    fireSpeed = defaults.fireSpeed;
    hitEffectTime = defaults.hitEffectTime;
    showPreTime = defaults.showPreTime;
    showTime = defaults.showTime;
    hideTime = defaults.hideTime;
    if (const Callback callback = initCallback) {
        callback(this);
    }
}

void EntityBaseComponent::fire() {
    // This class advances neither count, so a subclass has to: with fireSpeed 1 and a count left
    // at 0, no shot would come.
    if (fireReloadTimeCount < fireReloadTime || fireTimeCount < fireSpeed) {
        return;
    }
    fireTimeCount = 0;
    onFire();
}

SceneSprite& EntityBaseComponent::createSprite(std::string_view p_textureId, double p_x, double p_y, SceneNode* p_node,
                                               bool p_visible) {
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    SceneSprite& sprite = *sprites_.emplace_back(std::make_unique<SceneSprite>());
    showPixelArt(sprite, p_textureId);
    sprite.setPosition(p_x, p_y);
    sprite.visible = p_visible;
    if (p_node) {
        p_node->addChild(sprite);
    }
    return sprite;
}

void EntityBaseComponent::updateHitEffect() {
    // The count moves only while the effect is on, since the && skips countSeconds() otherwise.
    hitEffectOn = hitEffectOn && countSeconds(hitEffectTimeCount, hitEffectTime);
}

void EntityBaseComponent::startDeathFlight(double sidewaysSpread) {
    Random& random = platform().random();
    death_vel_x = FLIGHT_SPEED_X + sidewaysSpread * random.next();
    // A draw of 0.5 gives -2 * 1.5 = -3, which is upwards.
    death_vel_y = FLIGHT_SPEED_Y * (1 + random.next());
}

void EntityBaseComponent::stepDeathFlight() {
    transform->position.x += death_vel_x;
    transform->position.z += death_vel_y;
    death_vel_y += FLIGHT_GRAVITY;
}

double EntityBaseComponent::stepSeconds() const {
    // Milliseconds to seconds: 16 becomes 0.016.
    return gameEngine->deltaTime * 0.001;
}

const MemberTable& EntityBaseComponent::members() const {
    using Self = EntityBaseComponent;
    const auto createAnimator = +[](Self& self, SceneNode* parent, const Value& animArr) {
        return self.gameLogic->gameWorld->createGFrameAnimator(parent, animArr);
    };
    // Built at the first call and shared by all entities. withDamage calls through a pointer to a
    // virtual method, so these entries reach a subclass's override too.
    static const MemberTable table =
        Members<Self>("EntityBaseComponent", MonoBehaviour::members())
            .field("returnToPoolCallback", &Self::returnToPoolCallback)
            .field("initCallback", &Self::initCallback)
            .field("addedToPool", &Self::addedToPool)
            .field("gameEngine", &Self::gameEngine)
            .field("gameLogic", &Self::gameLogic)
            .field("transform", &Self::transform)
            .field("isDead", &Self::isDead)
            .field("healthDef", &Self::healthDef)
            .field("health", &Self::health)
            .field("takeDamageEnabled", &Self::takeDamageEnabled)
            .field("godmodeOnHitOn", &Self::godmodeOnHitOn)
            .field("moveSpeed", &Self::moveSpeed)
            .field("fireSpeed", &Self::fireSpeed)
            .field("fireTimeCount", &Self::fireTimeCount)
            .field("fireReloadTime", &Self::fireReloadTime)
            .field("fireReloadTimeCount", &Self::fireReloadTimeCount)
            .field("hitEffectTime", &Self::hitEffectTime)
            .field("hitEffectTimeCount", &Self::hitEffectTimeCount)
            .field("hitEffectOn", &Self::hitEffectOn)
            .field("skinContainer", &Self::skinContainer)
            .field("showOn", &Self::showOn)
            .field("showPreOn", &Self::showPreOn)
            .field("showPreTime", &Self::showPreTime)
            .field("showPreTimeCount", &Self::showPreTimeCount)
            .field("showTime", &Self::showTime)
            .field("showTimeCount", &Self::showTimeCount)
            .field("hideOn", &Self::hideOn)
            .field("hideTime", &Self::hideTime)
            .field("hideTimeCount", &Self::hideTimeCount)
            .field("deathDelayTime", &Self::deathDelayTime)
            .field("deathDelayTimeCount", &Self::deathDelayTimeCount)
            .field("deathDelayEnable", &Self::deathDelayEnable)
            .field("isViolentDeath", &Self::isViolentDeath)
            .field("death_vel_x", &Self::death_vel_x)
            .field("death_vel_y", &Self::death_vel_y)
            .field("death_time_inv", &Self::death_time_inv)
            .field("worldName", &Self::worldName)
            .field("velocity", &Self::velocity)
            .field("moveDir", &Self::moveDir)
            .method("respawn", &Self::respawn)
            .method("kill", &Self::kill)
            .method("returnToPool", &Self::returnToPool)
            .method("init", &Self::init)
            .method("fire", &Self::fire)
            .method("onFire", &Self::onFire)
            .method("takeDamage", withDamage<&Self::takeDamage>, nullptr, "bullet", nullptr)
            .method("calcDamage", withDamage<&Self::calcDamage>, nullptr, "bullet", nullptr)
            .method("onTakeDamage", withDamage<&Self::onTakeDamage>, nullptr, "bullet", nullptr)
            .method("onDeath", withDamage<&Self::onDeath>, nullptr, "bullet", nullptr)
            .method("createGFrameAnimator", createAnimator, nullptr, nullptr)
            .method("createSprite", &Self::createSprite, 0, 0, nullptr, false);
    return table;
}

} // namespace pelvorn
