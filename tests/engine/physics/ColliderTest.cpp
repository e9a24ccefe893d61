/*
 * Drops one square Box2D body onto another and checks what the two colliders make of the contact.
 * The fixture builds both bodies in a real world, and a Witness on each object logs the messages
 * it gets, so a test steps the engine and then reads logs, bodies and contact lists. Y grows
 * downward: the box starts at 0 and the ground stands at 3.
 */
#include "engine/EngineFixture.h"
#include "engine/core/components/ColliderComponent.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "platform/script/Members.h"

#include <box2d/box2d.h>

namespace pelvorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public MonoBehaviour {
public:
    using MonoBehaviour::MonoBehaviour;

    ColliderComponent* collider = nullptr;
    std::vector<std::string> heard;
    std::function<void()> onEnter = [] {};
    int solves = 0;
    float strongestImpulse = 0;

    void onCollisionEnter(ColliderComponent* other) override {
        note("enter ", other);
        onEnter();
    }
    void onCollisionExit(ColliderComponent* other) override { note("exit ", other); }
    void onTriggerEnter(ColliderComponent* other) override { note("trigger ", other); }
    // The two solve hooks carry no override: members() lists them by name instead, and the landing
    // test relies on both being called.
    void preSolve(ColliderComponent*, b2Contact*, b2Manifold*) { ++solves; }
    void postSolve(ColliderComponent*, b2Contact*, b2ContactImpulse* impulse) {
        // Two squares can touch at two points; the first point's impulse alone is kept.
        strongestImpulse = std::max(strongestImpulse, impulse->normalImpulses[0]);
    }

    const MemberTable& members() const override {
        static const MemberTable table = Members<Witness>("Witness", MonoBehaviour::members())
                                             .method("preSolve", &Witness::preSolve)
                                             .method("postSolve", &Witness::postSolve);
        return table;
    }

private:
    void note(const char* event, const ColliderComponent* other) {
        heard.push_back(event + (other ? other->gameObject->name : "nobody"));
    }
};

/// A box hangs two units above the ground; it lands after about 40 frames.
class ColliderTest : public EngineFixture {
protected:
    // Members are initialised in this order, and build() creates its bodies in physics.m_world, so
    // physics has to stay ahead of box and ground.
    PhysicsEngine& physics = withWorld();
    Witness& box = build("box", b2_dynamicBody, 0);
    Witness& ground = build("ground", b2_staticBody, 3);

    PhysicsEngine& withWorld() {
        engine->physicsEngine->physInit();
        return *engine->physicsEngine;
    }

    Witness& build(const char* name, b2BodyType type, float y) {
        GameObject& object = GameObject::create(name);
        auto& witness = object.addComponent<Witness>();
        witness.collider = &object.addComponent<ColliderComponent>();
        b2BodyDef definition;
        definition.type = type;
        definition.position.Set(0, y);
        // The user data leads from a Box2D body back to its collider; when the trigger test spoils
        // it, the other side becomes null. It has to be set before CreateBody, which copies the
        // definition.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(witness.collider);
        witness.collider->body = physics.m_world->CreateBody(&definition);
        b2PolygonShape square;
        square.SetAsBox(0.5F, 0.5F);
        witness.collider->body->CreateFixture(&square, 1);
        object.sendMessage("start");
        return witness;
    }
};

TEST_F(ColliderTest, AFallingBodyLandsAndBothObjectsHearOfEnterAndExit) {
    step(90);
    // Each square reaches half a unit from its centre, so the box rests at 3 - 0.5 - 0.5 = 2, give
    // or take Box2D's contact tolerance.
    EXPECT_NEAR(box.collider->body->GetPosition().y, 2, 0.03);
    EXPECT_THAT(box.collider->contactList, ElementsAre(ground.collider));
    EXPECT_TRUE(box.solves > 0 && ground.strongestImpulse > 1);

    box.collider->body->SetLinearVelocity({0, -10});
    step(10);
    EXPECT_THAT(box.heard, ElementsAre("enter ground", "exit ground"));
    EXPECT_THAT(ground.heard, ElementsAre("enter box", "exit box"));
    EXPECT_THAT(box.collider->contactList, IsEmpty());
}

TEST_F(ColliderTest, AColliderDestroyedInAContactMessageLosesItsBodyAfterTheStep) {
    box.onEnter = [&] {
        box.gameObject->destroy();
        // Box2D locks its world during a step and cannot remove a body from a contact callback, so
        // both are still there now and one is gone afterwards.
        EXPECT_EQ(physics.m_world->GetBodyCount(), 2);
    };
    step(90);
    EXPECT_EQ(physics.m_world->GetBodyCount(), 1);
    EXPECT_THAT(ground.heard, ElementsAre("enter box", "exit box"));
    EXPECT_THAT(ground.collider->contactList, IsEmpty());
}

TEST_F(ColliderTest, ATriggerSendsTriggerMessagesAndForeignUserDataIsNobody) {
    box.collider->isTrigger = true;
    // The number matches no collider, so the box hears of a null other, and the ground, which
    // cannot be found from its body, hears nothing.
    ground.collider->body->GetUserData().pointer = 12345;
    step(90);
    EXPECT_THAT(box.heard, ElementsAre("trigger nobody"));
    EXPECT_THAT(ground.heard, IsEmpty());
}

TEST_F(ColliderTest, AnIgnoredBodyIsFallenThroughAndADisabledColliderIsSilent) {
    box.collider->ignoreList.push_back(ground.collider->body);
    ground.collider->enabled = false;
    step(90);
    EXPECT_GT(box.collider->body->GetPosition().y, 10);
    EXPECT_THAT(ground.heard, IsEmpty());
}

TEST_F(ColliderTest, DebugDrawingShowsTheBodiesOnlyWhileItIsOn) {
    step();
    EXPECT_FALSE(physics.physDebugContainer->visible);
    physics.physDrawDebug = true;
    step();
    EXPECT_TRUE(physics.physDebugContainer->visible);
    // The two points fit a scale of thirty to a unit: 90 is the ground's centre at 3, and 45 is
    // 1.5, in the gap between the bodies.
    EXPECT_TRUE(physics.physDebugContainer->covers({0, 90}));
    EXPECT_FALSE(physics.physDebugContainer->covers({0, 45}));
}

TEST_F(ColliderTest, ANewWorldTakesTheOldBodiesFromTheirColliders) {
    step(90);
    physics.physInit(Point{0, 0});
    // The bodies die with the old world, so a pointer left here would dangle.
    EXPECT_EQ(box.collider->body, nullptr);
    EXPECT_THAT(ground.collider->contactList, IsEmpty());
}

} // namespace
} // namespace pelvorn
