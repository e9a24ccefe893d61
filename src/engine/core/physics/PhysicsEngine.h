#pragma once

#include "platform/Signal.h"
#include "platform/script/HostObject.h"
#include "platform/stage/Geometry.h"

#include <optional>

class b2Body;
class b2ContactListener;
class b2World;

namespace pelvorn {

class ParticleLink;
class PhysicsDebugDraw;
class PositionBasedParticle;
class Shape;

/// Two independent halves: a small particle system, and a rigid-body world that is made on request.
class PhysicsEngine : public HostObject {
public:
    static inline PhysicsEngine* instance = nullptr;

    bool physIsInit = false;
    bool physDrawDebug = false;
    /// Pixels per world unit.
    int m_physScale = 30;
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<PhysicsDebugDraw> m_debugDraw;
    int m_velocityIterations = 10;
    int m_positionIterations = 10;
    /// Seconds per step, for particles and world alike.
    double m_timeStep = 1.0 / 60;
    double m_timeStepScale = 1;
    Point phys_gravity{0, 10};
    /// Receives the debug drawing. Whoever wants to see it adds it to a layer.
    std::unique_ptr<Shape> physDebugContainer;
    /// Each is handed every contact of the world. Borrowed.
    std::vector<b2ContactListener*> physContactListeners;
    /// The world is about to go with all its bodies: whoever points at one must let go.
    Signal<> onWorldDropped;

    /// Makes the one instance unless it exists. It lives until `destroy`.
    static PhysicsEngine* createInstance();
    static PhysicsEngine* getInstance() { return instance; }
    ~PhysicsEngine() override;

    /// Makes a new world, with the gravity (0, 10) when none is given. The bodies of an earlier world go with it.
    void physInit(std::optional<Point> gravity = {}, bool doSleep = true);
    /// One fixed step, whatever `dt` says.
    void simulate(double dt);
    void physSimulate(double dt);
    /// Removes the particles and links; the world keeps its bodies.
    void clear();
    void physClear() {}
    /// Destroys a body of the world: at once, or after the step when called from a contact message.
    void destroyBody(b2Body& body);

    /// A removed particle or link is destroyed; whoever still holds it finds it inert.
    void addParticle(std::shared_ptr<PositionBasedParticle> particle);
    void removeParticle(const std::shared_ptr<PositionBasedParticle>& particle);
    void removeParticles();
    void addParticleLink(std::shared_ptr<ParticleLink> particleLink);
    void removeParticleLink(const std::shared_ptr<ParticleLink>& particleLink);
    void removeParticleLinks();

    void particlesMove();
    void particlesSolve();
    void particleLinksSolve();

    /// Frees the instance and its world.
    void destroy();

    const MemberTable& members() const override;

private:
    class ContactListener;

    PhysicsEngine();

    double stepSeconds() const { return m_timeStep * m_timeStepScale; }
    void destroyDoomedBodies();
    void dropWorld();
    void drawDebugData();

    std::vector<std::shared_ptr<PositionBasedParticle>> particles;
    std::vector<std::shared_ptr<ParticleLink>> particleLinks;
    std::unique_ptr<ContactListener> contactListener_;
    std::vector<b2Body*> doomedBodies_;
    /// Contact messages may be running, and the world must not change under them.
    bool worldIsBusy_ = false;
};

} // namespace pelvorn
