#pragma once

#include "Tarnix/console/ConsoleShortcut.h"
#include "Tarnix/tools/Singleton.h"

#include <string_view>
#include <vector>

namespace pelvorn {

/// The registry of console commands. `bindFunction` makes a handler from a typed callable.
class EngineConsole : public Singleton<EngineConsole> {
public:
    /// The first registration of a name wins.
    void addCommand(std::string name, Function callback, Function getValue = {});
    void removeCommand(std::string_view name);
    /// False when no command has exactly this name. What the handler throws is passed on.
    bool executeCommand(std::string_view name, Arguments arguments = {}) const;
    /// The commands whose names begin with a match of the regular expression, in the order of registration.
    /// A text that is no valid pattern gives none.
    std::vector<ConsoleShortcut> getCommandList(std::string_view text = "") const;

private:
    friend Singleton;
    EngineConsole() = default;

    const ConsoleShortcut* find(std::string_view name) const;

    std::vector<ConsoleShortcut> commands_;
};

} // namespace pelvorn
