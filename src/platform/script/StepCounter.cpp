#include "platform/script/StepCounter.h"

#include "platform/script/LuaRuntime.h"

namespace pelvorn {

namespace {

constexpr std::int64_t STEPS_PER_INSTRUCTION = 1;

} // namespace

void StepCounter::pay() {
    LuaRuntime::of(lua_).charge(lua_, steps_ / STEPS_PER_INSTRUCTION);
    steps_ = 0;
}

} // namespace pelvorn
