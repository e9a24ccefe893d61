#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

/// A pooled flying sprite: a coin in the world, a coin or a padlock in the menus. Speeds are per update.
class GCoin : public HostObject {
public:
    SceneSprite sprite;
    double x = 0;
    double y = 0;
    double moveSpeedX = 0;
    double moveSpeedY = 0;
    double moveSpeedXDef = 0;
    double moveSpeedYDef = -20;
    double moveSpeedXDamping = 1;
    double moveSpeedYDamping = 0.8;
    /// What is left of its life, not its transparency: the sprite stays opaque to the end.
    double alpha = 1;
    double alphaSpeedDamping = 0.9;
    double gravity = 0;

    GCoin() { sprite.visible = false; }

    /// Shows it at the start of a new flight.
    void launch(std::string_view textureId, double startX, double startY, double speedX, double speedY);
    /// One update of the damped flight. False once its life is over.
    bool fly();
    /// One update at the present speeds. False once its life is over.
    bool drift();
    void dispose() { sprite.removeFromParent(); }

    const MemberTable& members() const override;
};

} // namespace pelvorn
