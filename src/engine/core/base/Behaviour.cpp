/*
 * Adds the on/off switch to what scripts can reach on a component, by chaining its own table onto
 * that of GameComponent.
 */
#include "engine/core/base/Behaviour.h"

#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& Behaviour::members() const {
    static const MemberTable table = Members<Behaviour>("Behaviour", GameComponent::members())
                                         .field("enabled", &Behaviour::enabled)
                                         .method("setEnable", &Behaviour::setEnable);
    return table;
}

} // namespace pelvorn
