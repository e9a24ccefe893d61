/*
 * Moves a bullet to the left, one step per update, until it reaches its target or, without one,
 * the end of the lane. On arrival it ends the target's death delay, so the target must still exist
 * or have been cleared from the bullet.
 */
#include "game/scripts/GBullet.h"

#include "game/components/EntityBaseComponent.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double END_OF_LANE = -320;

} // namespace

bool GBullet::fly() {
    x += moveSpeedX;
    sprite.x = x;
    if (!target) {
        // At x = -310 a speed of -15 leads to -325, which ends the flight.
        return x >= END_OF_LANE;
    }
    if (x >= target->transform->position.x) {
        return true;
    }
    // Sets the count to its full time, so the delay is over however long the bullet took.
    target->deathDelayTimeCount = target->deathDelayTime;
    return false;
}

const MemberTable& GBullet::members() const {
    static const MemberTable table = Members<GBullet>("GBullet")
                                         .field("sprite", &GBullet::sprite)
                                         .field("x", &GBullet::x)
                                         .field("y", &GBullet::y)
                                         .field("moveSpeedX", &GBullet::moveSpeedX)
                                         .field("target", &GBullet::target)
                                         .method("dispose", &GBullet::dispose);
    return table;
}

} // namespace pelvorn
