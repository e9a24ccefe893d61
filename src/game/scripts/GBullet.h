#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

class EntityBaseComponent;

/// A pooled bullet. It is only for show: the shot has already hit, and its target waits for the bullet to fall.
class GBullet : public HostObject {
public:
    SceneSprite sprite;
    double x = 0;
    double y = 0;
    double moveSpeedX = 0;
    EntityBaseComponent* target = nullptr;

    GBullet() { sprite.visible = false; }

    /// One update. False once it has passed its target or left the lanes.
    bool fly();
    void dispose() { sprite.removeFromParent(); }

    const MemberTable& members() const override;
};

} // namespace pelvorn
