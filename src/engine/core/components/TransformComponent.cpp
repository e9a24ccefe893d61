/*
 * Publishes the three vectors of a transform to scripts, on top of what every component offers.
 */
#include "engine/core/components/TransformComponent.h"

#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& TransformComponent::members() const {
    // With GameComponent as the parent, a script that asks an object for "GameComponent" finds its
    // transform as well.
    static const MemberTable table = Members<TransformComponent>("TransformComponent", GameComponent::members())
                                         .field("position", &TransformComponent::position)
                                         .field("rotation", &TransformComponent::rotation)
                                         .field("scale", &TransformComponent::scale);
    return table;
}

} // namespace pelvorn
