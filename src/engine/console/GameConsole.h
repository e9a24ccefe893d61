#pragma once

#include "engine/console/SKIN_CONSOLE.h"
#include "platform/Signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelvorn {

class EngineConsole;

/// The console's front end: runs typed lines through the registry, which must exist, and prints into the view.
class GameConsole : public HostObject {
public:
    explicit GameConsole(DisplayContainer& viewContainer);

    EngineConsole* console;
    std::unique_ptr<SKIN_CONSOLE> skin;
    DisplayContainer* container;
    /// Every line printed, as it was given to `addToArea`.
    Signal<std::string_view> onPrint;

    void show() { skin->show(); }
    void hide() { skin->hide(); }
    void toggle() { skin->toggle(); }
    void clearArea() { skin->clearArea(); }
    void clearInput() { skin->clearInput(); }
    void setTitle(std::string text) { skin->setTitle(std::move(text)); }

    /// Runs a line: a command's name and its arguments, split at every blank. A failure is printed, never thrown.
    void submit(std::string_view line);
    /// Prints one line of simple HTML.
    void addToArea(std::string_view text);
    void printCommandList();
    /// Lists the commands that complete the input line.
    void updateCommandList();
    void inputListener();

    const MemberTable& members() const override;

private:
    Connection inputChange_;
};

} // namespace pelvorn
