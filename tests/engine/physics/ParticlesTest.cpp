/*
 * Checks the engine's position-based particles by the exact coordinates that simulate() leaves
 * behind. Each test adds particles to a new engine instance, steps it and compares, and TearDown
 * destroys that instance before the next test makes its own.
 */
#include "engine/core/physics/ParticleLink.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

class ParticlesTest : public testing::Test, public TestPlatform {
protected:
    PhysicsEngine& physics = *PhysicsEngine::createInstance();

    void TearDown() override { physics.destroy(); }

    std::shared_ptr<PositionBasedParticle> particleAt(double x, double radius = 1) {
        auto particle = std::make_shared<PositionBasedParticle>(radius, x);
        physics.addParticle(particle);
        return particle;
    }
};

TEST_F(ParticlesTest, TheStepScalesTheAccelerationOnly) {
    const auto particle = std::make_shared<PositionBasedParticle>(1, 1, 2, 3, 10, 0, 0, 0, 30, 0);
    physics.addParticle(particle);
    physics.m_timeStepScale = 2;
    physics.simulate(99);
    physics.simulate(99);
    // The speed counts whole at each call, so x goes 1, 11, 21. The acceleration adds 1 to the y
    // speed per call, so y goes 2, 3, 5.
    EXPECT_EQ(particle->position, Vector3(21, 5, 3));
}

TEST_F(ParticlesTest, OverlappingParticlesPartPairByPair) {
    const auto first = particleAt(0);
    const auto second = particleAt(1.5);
    physics.simulate(1);
    // The radii add up to 2 and the distance is 1.5: each particle moves by half of the 0.5
    // overlap, while deltaPosition holds the whole of it.
    EXPECT_EQ(std::pair(first->position.x, second->position.x), std::pair(-0.25, 1.75));
    EXPECT_EQ(std::pair(first->deltaPosition.x, second->deltaPosition.x), std::pair(-0.5, 0.5));

    physics.clear();
    const std::array three{particleAt(0), particleAt(0.5), particleAt(1)};
    physics.simulate(1);
    // Each pair starts from where the one before left off: 0 and 0.5 part to -0.75 and 1.25, then
    // -0.75 and 1 to -0.875 and 1.125, and last 1.25 and 1.125 to 2.1875 and 0.1875.
    EXPECT_EQ(Vector3(three[0]->position.x, three[1]->position.x, three[2]->position.x),
              Vector3(-0.875, 2.1875, 0.1875));
}

TEST_F(ParticlesTest, ALinkPullsByItsStiffnessUntilAnEndIsRemoved) {
    const auto first = particleAt(0, 0);
    const auto second = particleAt(4, 0);
    physics.addParticleLink(std::make_shared<ParticleLink>(first, second, 2, 0.5));
    physics.simulate(1);
    // The link is 2 too long; stiffness 0.5 takes 1 of that, and each end moves by half of it.
    EXPECT_EQ(std::pair(first->position.x, second->position.x), std::pair(0.5, 3.5));
    EXPECT_EQ(first->deltaPosition, Vector3());

    physics.removeParticle(first);
    physics.removeParticle(first);
    physics.simulate(1);
    EXPECT_EQ(second->position.x, 3.5);
}

TEST_F(ParticlesTest, EndsAtTheSamePointAreLeftAlone) {
    const auto first = particleAt(5);
    const auto second = particleAt(5);
    physics.addParticleLink(std::make_shared<ParticleLink>(first, second));
    physics.addParticleLink(std::make_shared<ParticleLink>());
    physics.simulate(1);
    // Without a distance there is no direction to part or pull along, and dividing by it would
    // give NaN.
    EXPECT_EQ(first->position, Vector3(5));
    EXPECT_EQ(second->position, Vector3(5));
}

} // namespace
} // namespace pelvorn
