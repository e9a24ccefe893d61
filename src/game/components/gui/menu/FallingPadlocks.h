#pragma once

#include "game/components/gui/base/FlyingSprites.h"

namespace pelvorn {

/// The open padlocks that tumble off worlds as they are bought.
class FallingPadlocks {
public:
    void init(SceneNode& parent, int worldCount);

    /// Null when every padlock is already falling.
    GCoin* createWorldLock(std::string_view textureId, double x, double y, double speedX, double speedY);
    void returnWorldLock(GCoin& padlock) { padlocks_.land(padlock); }
    void menuWorldLockUpdate(double dt = 0);

    static const MemberTable& recordMembers();

private:
    FlyingSprites padlocks_;
};

} // namespace pelvorn
