/*
 * Connects the console's view with the command registry. A submitted line comes from the view, is
 * split into a name and arguments and is run by the registry, and failures are printed back into
 * the view. Separately, a change of the input text rebuilds the list of matching commands.
 */
#include "engine/console/GameConsole.h"

#include "Tarnix/console/EngineConsole.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr double VIEW_HEIGHT = 240;
constexpr double SLIDE_SPEED = 0.05;
constexpr double MARGIN = 8;

/// Two blanks in a row enclose an empty word.
ValueList splitAtBlanks(std::string_view line) {
    ValueList words;
    // The `<=` lets a line that ends in a blank yield a last empty word: "add 5 " gives "add", "5"
    // and "". An empty line would likewise give one empty word, so the result is never empty.
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.emplace_back().data = std::string(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string nameAndValue(const ConsoleShortcut& command) {
    // The getter is called without arguments each time, so the text shows the current value, such
    // as "speed 5".
    return command.getValue ? command.name + " " + command.getValue({}).toText() : command.name;
}

} // namespace

GameConsole::GameConsole(DisplayContainer& viewContainer)
    : console(EngineConsole::getInstance()), skin(std::make_unique<SKIN_CONSOLE>()), container(&viewContainer) {
    skin->init(viewContainer, [this](const std::string& line) { submit(line); });
    setTitle("Game console 1.1<br></br><br></br>");
    // Clearing fills the area with the title, so it has to follow `setTitle`.
    clearArea();
    skin->setHeight(VIEW_HEIGHT);
    skin->speedIn = SLIDE_SPEED;
    skin->speedOut = SLIDE_SPEED;
    skin->border_size = MARGIN;
    // Connected after `init`, so the change signalled there when the input is cleared does not
    // arrive here.
    inputChange_ = skin->input_tf.onChange.connect([this] { inputListener(); });
}

void GameConsole::submit(std::string_view line) {
    if (line.empty()) {
        return;
    }
    const ValueList words = splitAtBlanks(line);
    try {
        // The first word always exists, and the arguments are a view of the others, so `words` has
        // to live until the command returns.
        if (!console->executeCommand(words.front().toText(), Arguments(words).subspan(1))) {
            addToArea("<font color='#ff0000'>unknown command</font>");
        }
    } catch (const std::exception& error) {
        addToArea(error.what());
    }
    // Also reached after a failure. The change it signals leads to `updateCommandList`, which
    // empties the completion list.
    clearInput();
}

void GameConsole::addToArea(std::string_view text) {
    skin->addToArea(text);
    onPrint.emit(text);
}

void GameConsole::printCommandList() {
    addToArea("commands:");
    for (const ConsoleShortcut& command : console->getCommandList()) {
        addToArea("    " + nameAndValue(command));
    }
}

void GameConsole::updateCommandList() {
    skin->clearList();
    const std::string typed = skin->input_tf.text();
    if (typed.empty()) {
        return;
    }
    for (const ConsoleShortcut& command : console->getCommandList(typed)) {
        skin->addItemToList(nameAndValue(command));
    }
}

void GameConsole::inputListener() {
    // Keeps what was typed, so that the view can put it back when the selection leaves the list.
    skin->temp_str = skin->input_tf.text();
    updateCommandList();
}

const MemberTable& GameConsole::members() const {
    static const MemberTable table = Members<GameConsole>("GameConsole")
                                         .method("addToArea", &GameConsole::addToArea)
                                         .method("clearArea", &GameConsole::clearArea)
                                         .method("printCommandList", &GameConsole::printCommandList);
    return table;
}

} // namespace pelvorn
