#pragma once

#include "engine/core/base/MonoBehaviour.h"
#include "platform/Signal.h"
#include "platform/stage/Geometry.h"

class b2Body;
class b2ContactListener;

namespace pelvorn {

struct PhysicsMaterial;

/// Turns the contacts of one body into messages to its game object, while that is active and the collider is enabled
/// and started: "onCollisionEnter" and "onCollisionExit" (or the trigger pair), "preSolve" and "postSolve".
class ColliderComponent : public MonoBehaviour {
public:
    bool isTrigger = false;
    /// Set by whoever builds it, who also makes this collider's address its user data. It goes with the collider.
    b2Body* body = nullptr;
    int m_physScale = 0;
    std::unique_ptr<PhysicsMaterial> material;
    Point normal{1, 0};
    std::vector<std::unique_ptr<b2ContactListener>> listeners;
    /// Every contact of these bodies is switched off.
    std::vector<b2Body*> ignoreList;
    /// What it touches now, once per contact, oldest first; null stands for a body without a collider.
    std::vector<ColliderComponent*> contactList;

    explicit ColliderComponent(GameObject& owner);
    ~ColliderComponent() override;

    void onAwake() override;
    /// Safe from inside a contact message.
    void onDestroy() override;

    const MemberTable& members() const override;

private:
    void stopListening();
    void forgetWorld();

    Connection worldDropped_;
};

} // namespace pelvorn
