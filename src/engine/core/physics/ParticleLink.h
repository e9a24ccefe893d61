#pragma once

#include "engine/core/physics/PositionBasedParticle.h"

#include <memory>

namespace pelvorn {

/// Pulls two particles towards a rest length.
class ParticleLink {
public:
    std::shared_ptr<PositionBasedParticle> particle1;
    std::shared_ptr<PositionBasedParticle> particle2;
    double defLen;
    /// The share of the correction that one `solve` applies.
    double stiffness;
    /// Kept for its owner; the physics never calls them.
    std::function<void()> solve_callback;
    std::function<void()> destroy_callback;

    explicit ParticleLink(std::shared_ptr<PositionBasedParticle> particle1 = nullptr,
                          std::shared_ptr<PositionBasedParticle> particle2 = nullptr, double defLen = 1,
                          double stiffness = 1, std::function<void()> solve_callback = {},
                          std::function<void()> destroy_callback = {});

    /// Changes positions, not displacements. Does nothing when an end is missing or both lie at the same point.
    void solve();
    void destroy();
};

} // namespace pelvorn
