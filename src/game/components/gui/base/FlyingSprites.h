#pragma once

#include "game/Pool.h"
#include "game/scripts/GCoin.h"

namespace pelvorn {

/// A fixed stock of sprites that fly for a moment: the pig's coins, or the padlocks of bought worlds.
class FlyingSprites {
public:
    /// `lifeDamping` is the share of its life that a sprite keeps per update.
    void build(SceneNode& parent, int count, double lifeDamping);

    /// Null when all of them are in flight.
    GCoin* launch(std::string_view textureId, double x, double y, double speedX, double speedY);
    void land(GCoin& coin);
    void landAll();

    /// `move` takes one sprite through one update and tells whether it lives on.
    template <class Move>
    void update(const Move& move) {
        pool_.forEachActive([&](GCoin& coin) {
            if (!move(coin)) {
                land(coin);
            }
        });
    }

    const std::vector<GCoin*>& free() const { return pool_.free(); }
    const std::vector<GCoin*>& active() const { return pool_.active(); }

private:
    Pool<GCoin> pool_;
};

} // namespace pelvorn
