/*
 * Charges the counted steps to the script's runtime and starts afresh.
 */
#include "platform/script/StepCounter.h"

#include "platform/script/LuaRuntime.h"

namespace pelvorn {

void StepCounter::pay() {
    LuaRuntime::of(lua_).charge(lua_, steps_);
    steps_ = 0;
}

} // namespace pelvorn
