/*
 * Keeps the console commands in a vector in the order of registration and searches it from the
 * front. Names stay unique because addCommand asks find first and ignores a known name.
 */
#include "Tarnix/console/EngineConsole.h"

#include "Tarnix/console/NamePattern.h"

#include <algorithm>

namespace pelvorn {

void EngineConsole::addCommand(std::string name, Function callback, Function getValue) {
    if (!find(name)) {
        commands_.push_back({std::move(name), std::move(callback), std::move(getValue), {}});
    }
}

void EngineConsole::removeCommand(std::string_view name) {
    std::erase_if(commands_, [name](const ConsoleShortcut& command) { return command.name == name; });
}

bool EngineConsole::executeCommand(std::string_view name, Arguments arguments) const {
    const ConsoleShortcut* command = find(name);
    if (!command) {
        return false;
    }
    const Function handler = command->callback; // A copy: the handler may add or remove commands.
    handler(arguments);
    return true;
}

// Gives copies, so the list stays usable when commands are added or removed later.
std::vector<ConsoleShortcut> EngineConsole::getCommandList(std::string_view text) const {
    std::vector<ConsoleShortcut> matches;
    std::ranges::copy_if(commands_, std::back_inserter(matches),
                         [text](const ConsoleShortcut& command) { return beginsWithPattern(command.name, text); });
    return matches;
}

// The pointer leads into commands_, so it must not be kept across a call that adds or removes a
// command.
const ConsoleShortcut* EngineConsole::find(std::string_view name) const {
    const auto found = std::ranges::find(commands_, name, &ConsoleShortcut::name);
    return found == commands_.end() ? nullptr : &*found;
}

} // namespace pelvorn
