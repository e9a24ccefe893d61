/*
 * Builds the root member table for components, which the tables of derived classes take as their
 * parent.
 */
#include "engine/core/base/GameComponent.h"

#include "engine/core/base/GameObject.h"
#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& GameComponent::members() const {
    // Built on the first call and then shared by all instances, so it refers to members, not to
    // one component's values.
    static const MemberTable table = Members<GameComponent>("GameComponent")
                                         .field("name", &GameComponent::name)
                                         .readOnly("gameObject", &GameComponent::gameObject)
                                         .method("destroy", &GameComponent::destroy)
                                         .method("onDestroy", &GameComponent::onDestroy);
    return table;
}

} // namespace pelvorn
