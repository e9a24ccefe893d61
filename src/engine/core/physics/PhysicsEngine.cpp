/*
 * Runs one fixed step of the particles and then, once `physInit` has been called, of the Box2D
 * world. Particles move first, then collide in pairs, then the links are solved, so each stage
 * works on the positions left by the one before. `worldIsBusy_` guards the world: while it is set,
 * `physInit` and `physSimulate` return at once and `destroyBody` only queues the body. Contact
 * events reach the borrowed listeners through a single forwarding listener.
 */
#include "engine/core/physics/PhysicsEngine.h"

#include "engine/core/physics/ParticleLink.h"
#include "engine/core/physics/PhysicsDebugDraw.h"
#include "platform/script/Members.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace pelvorn {

namespace {

constexpr Point DEFAULT_GRAVITY{0, 10};

// Elements are matched by pointer, and one that is not in the list is left untouched. If the same
// element was added twice, only its first entry goes.
template <class Element>
void destroyAndRemove(std::vector<std::shared_ptr<Element>>& list, const std::shared_ptr<Element>& element) {
    if (const auto found = std::ranges::find(list, element); found != list.end()) {
        element->destroy();
        list.erase(found);
    }
}

template <class Element>
void destroyAll(std::vector<std::shared_ptr<Element>>& list) {
    // Each element stays in the list until its `destroy` has returned, and taking from the back
    // shifts no other entries.
    for (; !list.empty(); list.pop_back()) {
        list.back()->destroy();
    }
}

// Compares addresses only and never reads through `body`, so it can be asked about a body that has
// already been freed. The walk along the world's list takes longer the more bodies there are.
bool holds(const b2World& world, const b2Body* body) {
    const b2Body* candidate = world.GetBodyList();
    while (candidate && candidate != body) {
        candidate = candidate->GetNext();
    }
    return candidate != nullptr;
}

} // namespace

/// A world has room for one listener; this one hands each event to a whole list.
class PhysicsEngine::ContactListener : public b2ContactListener {
public:
    explicit ContactListener(const std::vector<b2ContactListener*>& listeners) : listeners_(listeners) {}

    void BeginContact(b2Contact* contact) override { forward(&b2ContactListener::BeginContact, contact); }
    void EndContact(b2Contact* contact) override { forward(&b2ContactListener::EndContact, contact); }
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
        forward(&b2ContactListener::PreSolve, contact, oldManifold);
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        forward(&b2ContactListener::PostSolve, contact, impulse);
    }

private:
    /// Any listener may take any other out of the list.
    template <class... Args>
    void forward(void (b2ContactListener::*event)(Args...), Args... args) const {
        // The loop walks over a copy, so a listener that changes the list cannot upset it. With A,
        // B and C in the list, if A removes B, the search no longer finds B and skips it, while C
        // has moved to index 1 and is still found and called. A listener added during the event
        // waits for the next one.
        const std::vector<b2ContactListener*> before = listeners_;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Trying the same index first spares the search as long as the list has not changed.
            const bool isInPlace = i < listeners_.size() && listeners_[i] == before[i];
            if (isInPlace || std::ranges::find(listeners_, before[i]) != listeners_.end()) {
                (before[i]->*event)(args...);
            }
        }
    }

    // Refers to the engine's own list, so listeners added or removed after `physInit` are noticed
    // without making a new world.
    const std::vector<b2ContactListener*>& listeners_;
};

PhysicsEngine::PhysicsEngine() : physDebugContainer(std::make_unique<Shape>()) {
    physDebugContainer->mouseEnabled = false;
}

PhysicsEngine::~PhysicsEngine() {
    dropWorld();
}

PhysicsEngine* PhysicsEngine::createInstance() {
    if (!instance) {
        instance = new PhysicsEngine;
    }
    return instance;
}

void PhysicsEngine::destroy() {
    // Cleared before the deletion, so that receivers of `onWorldDropped`, which the destructor may
    // emit, already get null from `getInstance`.
    instance = nullptr;
    delete this;
}

void PhysicsEngine::physInit(std::optional<Point> gravity, bool doSleep) {
    // A world cannot be replaced from within its own step or while its bodies are being destroyed.
    // Such a call is dropped, not postponed.
    if (worldIsBusy_) {
        return;
    }
    dropWorld();
    physIsInit = true;
    const Point pull = gravity.value_or(DEFAULT_GRAVITY);
    m_world = std::make_unique<b2World>(b2Vec2(static_cast<float>(pull.x), static_cast<float>(pull.y)));
    m_world->SetAllowSleeping(doSleep);
    m_world->SetWarmStarting(true);
    // Box2D keeps only raw pointers to the listener and the debug drawer, so the engine owns both.
    // The earlier ones are replaced only after the world that used them has gone.
    contactListener_ = std::make_unique<ContactListener>(physContactListeners);
    m_world->SetContactListener(contactListener_.get());
    m_debugDraw = std::make_unique<PhysicsDebugDraw>(*physDebugContainer, m_physScale);
    m_world->SetDebugDraw(m_debugDraw.get());
    drawDebugData();
}

void PhysicsEngine::dropWorld() {
    if (m_world) {
        // Emitted while the world and its bodies still exist, so receivers can still reach a body
        // as they let go of it.
        onWorldDropped.emit();
        m_world.reset();
    }
}

void PhysicsEngine::simulate(double dt) {
    particlesMove();
    particlesSolve();
    particleLinksSolve();
    if (physIsInit) {
        physSimulate(dt);
    }
}

void PhysicsEngine::physSimulate(double /*dt*/) {
    if (!m_world || worldIsBusy_) {
        return;
    }
    worldIsBusy_ = true;
    // The step is `m_timeStep * m_timeStepScale`: 1/60 s by default, and 1/120 s with a scale of
    // 0.5.
    m_world->Step(static_cast<float>(stepSeconds()), m_velocityIterations, m_positionIterations);
    worldIsBusy_ = false;
    m_world->ClearForces();
    // Bodies doomed by contact messages go before the drawing, so they no longer appear in it.
    destroyDoomedBodies();
    if (physDrawDebug) {
        drawDebugData();
    }
    // Updated in each step, so a change of `physDrawDebug` shows after the next one. Switching it
    // off hides the last drawing without clearing it.
    physDebugContainer->visible = physDrawDebug;
}

// Needs a world, which both `physInit` and `physSimulate` have made sure of before calling.
void PhysicsEngine::drawDebugData() {
    physDebugContainer->clear();
    m_world->DebugDraw();
}

void PhysicsEngine::destroyBody(b2Body& body) {
    if (m_world) {
        // Queued in every case: if the world is busy, the next call returns at once and the body
        // waits for the running step or destruction loop to finish.
        doomedBodies_.push_back(&body);
        destroyDoomedBodies();
    }
}

void PhysicsEngine::destroyDoomedBodies() {
    if (worldIsBusy_) {
        return;
    }
    // Destroying a body ends its contacts, and those messages may doom further bodies.
    worldIsBusy_ = true;
    while (!doomedBodies_.empty()) {
        // The front is read afresh each time, because destroying a body can lengthen the queue and
        // move its storage.
        b2Body* body = doomedBodies_.front();
        if (holds(*m_world, body)) {
            m_world->DestroyBody(body);
        }
        // Removes every entry for this body, including those queued during its own destruction, so
        // a body doomed twice is destroyed once.
        std::erase(doomedBodies_, body);
    }
    worldIsBusy_ = false;
}

void PhysicsEngine::clear() {
    removeParticles();
    removeParticleLinks();
    if (physIsInit) {
        physClear();
    }
}

void PhysicsEngine::addParticle(std::shared_ptr<PositionBasedParticle> particle) {
    // Null never enters the list, as the particle loops dereference each entry without a check.
    if (particle) {
        particles.push_back(std::move(particle));
    }
}

void PhysicsEngine::removeParticle(const std::shared_ptr<PositionBasedParticle>& particle) {
    destroyAndRemove(particles, particle);
}

void PhysicsEngine::removeParticles() {
    destroyAll(particles);
}

void PhysicsEngine::addParticleLink(std::shared_ptr<ParticleLink> particleLink) {
    if (particleLink) {
        particleLinks.push_back(std::move(particleLink));
    }
}

void PhysicsEngine::removeParticleLink(const std::shared_ptr<ParticleLink>& particleLink) {
    destroyAndRemove(particleLinks, particleLink);
}

void PhysicsEngine::removeParticleLinks() {
    destroyAll(particleLinks);
}

void PhysicsEngine::particlesMove() {
    for (const auto& particle : particles) {
        particle->move(stepSeconds());
    }
}

void PhysicsEngine::particlesSolve() {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Starting at `i + 1` visits each pair once: three particles give 0-1, 0-2 and 1-2.
        // `collideWith` corrects both sides, so one visit is enough. The work grows with the
        // square of the count: 100 particles make 4950 pairs.
        for (std::size_t j = i + 1; j < particles.size(); ++j) {
            particles[i]->collideWith(*particles[j]);
        }
    }
}

void PhysicsEngine::particleLinksSolve() {
    for (const auto& link : particleLinks) {
        link->solve();
    }
}

const MemberTable& PhysicsEngine::members() const {
    using Self = PhysicsEngine;
    // Built at the first call and shared by all later ones. Scripts can read `physIsInit` but not
    // set it, because only `physInit` makes the world that it stands for.
    static const MemberTable table = Members<Self>("PhysicsEngine")
                                         .readOnly("physIsInit", &Self::physIsInit)
                                         .field("physDrawDebug", &Self::physDrawDebug)
                                         .field("m_physScale", &Self::m_physScale)
                                         .field("m_velocityIterations", &Self::m_velocityIterations)
                                         .field("m_positionIterations", &Self::m_positionIterations)
                                         .field("m_timeStep", &Self::m_timeStep)
                                         .field("m_timeStepScale", &Self::m_timeStepScale)
                                         .field("physDebugContainer", &Self::physDebugContainer)
                                         .method("simulate", &Self::simulate)
                                         .method("clear", &Self::clear);
    return table;
}

} // namespace pelvorn
