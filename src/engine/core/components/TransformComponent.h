#pragma once

#include "Tarnix/math/Vector3.h"
#include "engine/core/base/GameComponent.h"

namespace pelvorn {

/// Where an object is: the first component of each. All three vectors start at zero, the scale too.
class TransformComponent : public GameComponent {
public:
    using GameComponent::GameComponent;

    Vector3 position;
    Vector3 rotation;
    Vector3 scale;

    const MemberTable& members() const override;
};

} // namespace pelvorn
