/*
 * Settles what a script assigns or passes to a host member, and throws `MemberError` where it does
 * not fit.
 */
#include "platform/script/Members.h"

#include <fmt/core.h>

namespace pelvorn {

void assignMember(const ObjectRef& ref, std::string_view name, const Value& value) {
    const Member* member = ref.table->find(name);
    // A declared member without a setter ends in the error below and does not reach `setKey`, so
    // keys cannot shadow a read-only name.
    if (member && member->set) {
        member->set(ref, value);
    } else if (!member && ref.table->setKey) {
        ref.table->setKey(ref, name, value);
    } else {
        throw MemberError(fmt::format("{} has no field '{}' that can be assigned", ref.table->className(), name));
    }
}

namespace detail {

// `checkArgumentCount` must have run, since required arguments are read unchecked. With arity 3
// and one default, index 2 left out or nil gives `defaults[0]`.
const Value& argumentAt(std::size_t index, std::size_t arity, Arguments given, const ValueList& defaults) {
    const std::size_t required = arity - defaults.size();
    const bool isGiven = index < required || (index < given.size() && !given[index].isNil());
    return isGiven ? given[index] : defaults[index - required];
}

void checkArgumentCount(std::size_t arity, Arguments given, const ValueList& defaults) {
    const std::size_t required = arity - defaults.size();
    if (given.size() < required) {
        throw MemberError(fmt::format("too few arguments: {} given, {} needed", given.size(), required));
    }
    if (given.size() > arity) {
        throw MemberError(fmt::format("too many arguments: {} given, {} taken", given.size(), arity));
    }
}

} // namespace detail

} // namespace pelvorn
