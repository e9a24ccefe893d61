/*
 * Connects Box2D contacts to game objects. `onAwake` registers a listener with the physics engine;
 * each callback works out whether this collider's body takes part, finds the other body's collider
 * by its user data, updates the contact list and sends a message. The map of colliders is shared
 * by all of them and is also used to clear pointers to a collider or body that goes away.
 * `PhysicsEngine::instance` must exist when a collider wakes, but may be gone when it is
 * destroyed.
 */
#include "engine/core/components/ColliderComponent.h"

#include "engine/core/base/GameObject.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "engine/core/physics/PhysicsMaterial.h"
#include "platform/script/Members.h"

#include <algorithm>
#include <map>

#include <box2d/box2d.h>

namespace pelvorn {

namespace {

/// Every collider in memory, by address: a body's user data is only a number, and may be anything.
std::map<std::uintptr_t, ColliderComponent*> colliders;

// A body's user data must be made from a `ColliderComponent` pointer as here: with several base
// classes, a pointer to a base may hold a different address.
std::uintptr_t addressOf(const ColliderComponent& collider) {
    return reinterpret_cast<std::uintptr_t>(&collider);
}

ColliderComponent* colliderOf(b2Body& body) {
    // The number is looked up, never cast back to a pointer, so zero or a foreign value simply
    // gives null.
    const auto found = colliders.find(body.GetUserData().pointer);
    return found == colliders.end() ? nullptr : found->second;
}

/// A message may destroy the collider and this listener with it, so each handler sends its message last.
class ContactListener : public b2ContactListener {
public:
    explicit ContactListener(ColliderComponent& collider) : collider_(collider) {}

    void BeginContact(b2Contact* contact) override {
        if (b2Body* otherBody = partnerIn(*contact)) {
            ColliderComponent* other = colliderOf(*otherBody);
            // Recorded before the message goes out, so a handler already sees the new contact in
            // the list.
            collider_.contactList.push_back(other);
            collider_.gameObject->sendMessage(collider_.isTrigger ? "onTriggerEnter" : "onCollisionEnter", other);
        }
    }

    void EndContact(b2Contact* contact) override {
        if (b2Body* otherBody = partnerIn(*contact)) {
            ColliderComponent* other = colliderOf(*otherBody);
            auto& touching = collider_.contactList;
            // Removes one entry only, as there is one per contact. If two fixtures touch the same
            // collider A, the list holds A twice, and the first end leaves one A behind.
            if (const auto found = std::ranges::find(touching, other); found != touching.end()) {
                touching.erase(found);
            }
            collider_.gameObject->sendMessage(collider_.isTrigger ? "onTriggerExit" : "onCollisionExit", other);
        }
    }

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
        // Runs before the search for a partner and tests both bodies, so it also covers contacts
        // that this collider has no part in. Box2D enables a contact again for its next update, so
        // it has to be switched off each time.
        if (isListening() && (ignores(*contact->GetFixtureA()) || ignores(*contact->GetFixtureB()))) {
            contact->SetEnabled(false);
        }
        if (b2Body* otherBody = partnerIn(*contact)) {
            collider_.gameObject->sendMessage("preSolve", colliderOf(*otherBody), contact, oldManifold);
        }
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        if (b2Body* otherBody = partnerIn(*contact)) {
            collider_.gameObject->sendMessage("postSolve", colliderOf(*otherBody), contact, impulse);
        }
    }

private:
    bool isListening() const { return collider_.gameObject->active && collider_.enabled && collider_.started; }

    bool ignores(b2Fixture& fixture) const {
        return std::ranges::find(collider_.ignoreList, fixture.GetBody()) != collider_.ignoreList.end();
    }

    /// The other body of a contact that is to be reported, else null.
    b2Body* partnerIn(b2Contact& contact) const {
        if (!isListening()) {
            return nullptr;
        }
        b2Body* bodyA = contact.GetFixtureA()->GetBody();
        b2Body* bodyB = contact.GetFixtureB()->GetBody();
        // Box2D may put this collider's body on either side of the contact, so both are compared.
        // If neither matches, the contact belongs to others and nothing is reported.
        if (bodyA->GetUserData().pointer == addressOf(collider_)) {
            return bodyB;
        }
        return bodyB->GetUserData().pointer == addressOf(collider_) ? bodyA : nullptr;
    }

    ColliderComponent& collider_;
};

} // namespace

ColliderComponent::ColliderComponent(GameObject& owner)
    : MonoBehaviour(owner), material(std::make_unique<PhysicsMaterial>()) {
    colliders[addressOf(*this)] = this;
}

ColliderComponent::~ColliderComponent() {
    // Repeated here for a collider that is freed without `onDestroy`; after `onDestroy` the list
    // of listeners is already empty.
    stopListening();
    colliders.erase(addressOf(*this));
    // A collider that was not listening missed the end of its contact with this one.
    for (const auto& [address, other] : colliders) {
        std::erase(other->contactList, this);
    }
}

void ColliderComponent::onAwake() {
    PhysicsEngine& physics = *PhysicsEngine::instance;
    m_physScale = physics.m_physScale;
    listeners.push_back(std::make_unique<ContactListener>(*this));
    // The engine gets a plain pointer while `listeners` keeps ownership, so the two must be taken
    // apart together, as `stopListening` does.
    physics.physContactListeners.push_back(listeners.back().get());
    worldDropped_ = physics.onWorldDropped.connect([this] { forgetWorld(); });
}

void ColliderComponent::onDestroy() {
    // Comes before the body goes, so that this collider's listener is no longer registered for
    // contacts that end with it.
    stopListening();
    // `body` is cleared at once, so a second call finds null and does not destroy it twice.
    // Without an engine the pointer is just dropped.
    if (b2Body* doomed = std::exchange(body, nullptr); doomed && PhysicsEngine::instance) {
        // The next body that is made may get the same address.
        for (const auto& [address, other] : colliders) {
            std::erase(other->ignoreList, doomed);
        }
        PhysicsEngine::instance->destroyBody(*doomed);
    }
    ignoreList.clear();
    enabled = false;
}

void ColliderComponent::stopListening() {
    if (PhysicsEngine* physics = PhysicsEngine::instance) {
        for (const auto& listener : listeners) {
            // Unregistered before `clear` frees the listeners, or the engine would be left with
            // dangling pointers.
            std::erase(physics->physContactListeners, listener.get());
        }
    }
    listeners.clear();
}

// Runs when the physics world is dropped. The body is forgotten, not destroyed, so a later
// `onDestroy` skips `destroyBody`; the listener stays registered.
void ColliderComponent::forgetWorld() {
    body = nullptr;
    ignoreList.clear();
    contactList.clear();
}

const MemberTable& ColliderComponent::members() const {
    static const MemberTable table = Members<ColliderComponent>("ColliderComponent", MonoBehaviour::members())
                                         .field("isTrigger", &ColliderComponent::isTrigger)
                                         .field("m_physScale", &ColliderComponent::m_physScale)
                                         .field("contactList", &ColliderComponent::contactList);
    return table;
}

} // namespace pelvorn
