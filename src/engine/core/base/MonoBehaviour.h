#pragma once

#include "engine/core/base/Behaviour.h"

namespace pelvorn {

class ColliderComponent;

/// A component with a lifecycle. Callers use the wrappers; subclasses override the `on...` hooks, and extend
/// `members` with whatever scripts and messages should reach.
class MonoBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;

    bool started = false;

    const MemberTable& members() const override;
    MonoBehaviour* asMonoBehaviour() final { return this; }

    /// `addComponent` calls it once, before the component joins the object's list.
    void awake() { onAwake(); }
    /// Starts an enabled component, once. Nothing does so by itself: its creator does, or the message "start".
    void start();
    void reset() { onReset(); }
    /// Does nothing unless enabled and started. `dt` is the step in frames of 41.6 ms.
    void update(double dt);

    void triggerEnter(ColliderComponent* collider) { onTriggerEnter(collider); }
    void triggerExit(ColliderComponent* collider) { onTriggerExit(collider); }
    void triggerStay(ColliderComponent* collider) { onTriggerStay(collider); }
    void collisionEnter(ColliderComponent* collider) { onCollisionEnter(collider); }
    void collisionExit(ColliderComponent* collider) { onCollisionExit(collider); }
    void collisionStay(ColliderComponent* collider) { onCollisionStay(collider); }

    virtual void onAwake() {}
    virtual void onStart() {}
    virtual void onReset() {}
    virtual void onPreUpdate(double /*dt*/) {}
    virtual void onUpdate(double /*dt*/) {}
    virtual void onPostUpdate(double /*dt*/) {}

    /// The argument is the other party's collider.
    virtual void onTriggerEnter(ColliderComponent* /*collider*/) {}
    virtual void onTriggerExit(ColliderComponent* /*collider*/) {}
    virtual void onTriggerStay(ColliderComponent* /*collider*/) {}
    virtual void onCollisionEnter(ColliderComponent* /*collider*/) {}
    virtual void onCollisionExit(ColliderComponent* /*collider*/) {}
    virtual void onCollisionStay(ColliderComponent* /*collider*/) {}
};

} // namespace pelvorn
