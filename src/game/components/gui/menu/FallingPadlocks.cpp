/*
 * Throws padlock sprites around with simple physics, from a supply built once for the number of
 * worlds. A launch fails with null when no padlock is free, and a padlock goes back through
 * `returnWorldLock`.
 */
#include "game/components/gui/menu/FallingPadlocks.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double LIFE_DAMPING = 0.98;
// Added to the vertical speed once per update, whatever time has passed, since `dt` is ignored.
// Thrown with a `speedY` of -5, a padlock stops rising after ten updates and then falls.
constexpr double GRAVITY = 0.5;

} // namespace

void FallingPadlocks::init(SceneNode& parent, int worldCount) {
    padlocks_.build(parent, worldCount, LIFE_DAMPING);
}

GCoin* FallingPadlocks::createWorldLock(std::string_view textureId, double x, double y, double speedX, double speedY) {
    return padlocks_.launch(textureId, x, y, speedX, speedY);
}

void FallingPadlocks::menuWorldLockUpdate(double /*dt*/) {
    padlocks_.update([](GCoin& padlock) {
        padlock.moveSpeedY += GRAVITY;
        return padlock.drift();
    });
}

const MemberTable& FallingPadlocks::recordMembers() {
    static const MemberTable table =
        Members<FallingPadlocks>("FallingPadlocks")
            .readOnly("menuWorldsLockCache", [](const FallingPadlocks& self) { return self.padlocks_.free(); })
            .readOnly("active_menuWorldsLockCache", [](const FallingPadlocks& self) { return self.padlocks_.active(); })
            .method("createWorldLock", &FallingPadlocks::createWorldLock)
            .method("returnWorldLock", &FallingPadlocks::returnWorldLock)
            .method("menuWorldLockUpdate", &FallingPadlocks::menuWorldLockUpdate, 0);
    return table;
}

} // namespace pelvorn
