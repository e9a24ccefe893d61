#pragma once

#include "engine/core/base/MonoBehaviour.h"
#include "engine/core/components/TransformComponent.h"
#include "game/components/gpu/GFrameAnimator.h"

namespace pelvorn {

class EntityBaseComponent;
class GameEngine;
class LogicComponent;

/// One hit. An entity that dies by its own hand is its own instigator.
struct Damage {
    double amount = 0;
    EntityBaseComponent* instigatedBy = nullptr;
    std::string_view damageType = "bullet";
    const Vector3* momentum = nullptr;
};

/// What the hero and the enemies share: a life that goes from the pool into play, through death, and back.
/// Positions are world units, `x` to the right and `z` down the screen; speeds are per update, times in seconds.
class EntityBaseComponent : public MonoBehaviour {
public:
    using Callback = std::function<void(EntityBaseComponent*)>;
    using MonoBehaviour::MonoBehaviour;

    Callback returnToPoolCallback;
    Callback initCallback;
    bool addedToPool = true;
    GameEngine* gameEngine = nullptr;
    /// The creator sets it before `start`.
    LogicComponent* gameLogic = nullptr;
    TransformComponent* transform = nullptr;

    bool isDead = true;
    double healthDef = 1;
    double health = healthDef;
    bool takeDamageEnabled = true;
    bool godmodeOnHitOn = false;
    double moveSpeed = 1;

    /// The least time between two shots, and the time since the last.
    double fireSpeed = 1;
    double fireTimeCount = 0;
    double fireReloadTime = 0, fireReloadTimeCount = 0;

    /// The moment after a hit that did not kill.
    double hitEffectTime = 0.32, hitEffectTimeCount = 0;
    bool hitEffectOn = false;

    /// The parent of all its pictures.
    SceneNode skinContainer;

    /// The two phases of appearing.
    bool showOn = false, showPreOn = false;
    double showPreTime = 0.4, showPreTimeCount = 0;
    double showTime = 0.3, showTimeCount = 0;

    /// The phase from death to the pool.
    bool hideOn = false;
    double hideTime = 0.1, hideTimeCount = 0;
    /// A dead enemy waits for the bullet, which ends the wait by raising the count to the time.
    double deathDelayTime = 1, deathDelayTimeCount = 0;
    bool deathDelayEnable = false;
    bool isViolentDeath = true;
    double death_vel_x = 0, death_vel_y = 0;
    double death_time_inv = 0;

    /// The level name as of the last respawn.
    std::string worldName;
    Vector3 velocity;
    Vector3 moveDir{0, 0, 1};

    /// Puts it into play; a living entity stays as it is.
    virtual void respawn();
    /// Dies by its own hand, even when dead already.
    virtual void kill();
    virtual void takeDamage(const Damage& damage);
    virtual void calcDamage(const Damage& damage);
    virtual void onTakeDamage(const Damage& damage);
    virtual void onDeath(const Damage& damage);
    virtual void returnToPool();
    /// Restores the default configuration.
    virtual void init();
    /// Shoots, unless the last shot was too recent.
    virtual void fire();
    virtual void onFire() {}

    /// The entity keeps the sprite.
    SceneSprite& createSprite(std::string_view p_textureId, double p_x = 0, double p_y = 0, SceneNode* p_node = nullptr,
                              bool p_visible = false);

    const MemberTable& members() const override;

protected:
    void onAwake() override;
    void onReset() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

    /// The start of the subclasses' respawn: out of the pool, into the loaded world. False for one that lives.
    bool enterWorld();
    void updateHitEffect();
    /// Throws the body upwards; `sidewaysSpread` scales the random part of its speed to the right.
    void startDeathFlight(double sidewaysSpread);
    void stepDeathFlight();
    /// The engine's step, by which animations advance.
    double stepSeconds() const;

private:
    void revive();

    std::vector<std::unique_ptr<SceneSprite>> sprites_;
};

} // namespace pelvorn
