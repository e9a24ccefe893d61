#pragma once

#include "platform/script/Value.h"

#include <string>

namespace pelvorn {

/// One console command.
struct ConsoleShortcut {
    std::string name;
    /// Called with the line's words after the name, as texts.
    Function callback;
    /// When set, lists show its result after the name.
    Function getValue;
    ValueList args;
};

} // namespace pelvorn
