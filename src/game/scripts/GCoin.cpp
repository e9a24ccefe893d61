/*
 * Flies a sprite whose life shrinks by a factor at each update. launch sets the start, fly changes
 * the speeds and then leaves the movement to drift, and drift alone keeps the speeds constant. A
 * false result tells the owner to take the sprite back.
 */
#include "game/scripts/GCoin.h"

#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double END_OF_LIFE = 0.3;

} // namespace

// Damping and gravity keep the values of the previous flight, so a caller that reuses a coin sets
// them itself.
void GCoin::launch(std::string_view textureId, double startX, double startY, double speedX, double speedY) {
    x = startX;
    y = startY;
    moveSpeedX = speedX;
    moveSpeedY = speedY;
    alpha = 1;
    sprite.setTextureId(textureId);
    sprite.setPosition(x, y);
    sprite.alpha = 1;
    sprite.visible = true;
}

bool GCoin::fly() {
    moveSpeedX *= moveSpeedXDamping;
    moveSpeedY *= moveSpeedYDamping;
    // Gravity is added after the damping, so the fall speed settles at gravity / (1 - damping): 1
    // and 0.8 lead to 5 per update.
    moveSpeedY += gravity;
    return drift();
}

bool GCoin::drift() {
    // With the factor 0.9 life is about 0.31 after 11 updates and 0.28 after 12, so the twelfth
    // gives false. A factor of 1 would never end the flight.
    alpha *= alphaSpeedDamping;
    x += moveSpeedX;
    y += moveSpeedY;
    sprite.setPosition(x, y);
    return alpha >= END_OF_LIFE;
}

const MemberTable& GCoin::members() const {
    static const MemberTable table = Members<GCoin>("GCoin")
                                         .field("sprite", &GCoin::sprite)
                                         .field("x", &GCoin::x)
                                         .field("y", &GCoin::y)
                                         .field("moveSpeedX", &GCoin::moveSpeedX)
                                         .field("moveSpeedY", &GCoin::moveSpeedY)
                                         .field("moveSpeedXDef", &GCoin::moveSpeedXDef)
                                         .field("moveSpeedYDef", &GCoin::moveSpeedYDef)
                                         .field("moveSpeedXDamping", &GCoin::moveSpeedXDamping)
                                         .field("moveSpeedYDamping", &GCoin::moveSpeedYDamping)
                                         .field("alpha", &GCoin::alpha)
                                         .field("alphaSpeedDamping", &GCoin::alphaSpeedDamping)
                                         .field("gravity", &GCoin::gravity)
                                         .method("dispose", &GCoin::dispose);
    return table;
}

} // namespace pelvorn
