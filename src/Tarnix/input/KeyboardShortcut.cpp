#include "Tarnix/input/KeyboardShortcut.h"

#include "Tarnix/input/KeyCodes.h"
#include "platform/stage/Stage.h"

namespace pelvorn {

KeyboardShortcut::KeyboardShortcut(Stage& stage) : stage_(stage) {
    listeners_.push_back(stage.onEnterFrame.connect([this] {
        justDownTable.clear();
        justUpTable.clear();
    }));
    listeners_.push_back(stage.onKeyDown.connect([this](KeyEvent& event) { keyDown(event.keyCode); }));
    listeners_.push_back(stage.onKeyUp.connect([this](KeyEvent& event) {
        release(event.keyCode);
        stage_.requestRefresh();
    }));
    listeners_.push_back(stage.onMouseDown.connect([this](const MouseEvent&) { press(KeyCodes::MOUSE_BUTTON); }));
    listeners_.push_back(stage.onMouseUp.connect([this](const MouseEvent&) { release(KeyCodes::MOUSE_BUTTON); }));
}

void KeyboardShortcut::keyDown(int code) {
    const bool isRepeat = table[code];
    if (isRepeat) {
        justDownTable.set(code, false);
    } else {
        press(code);
        stage_.requestRefresh();
    }
}

void KeyboardShortcut::press(int code) {
    justDownTable.set(code, !table[code] && !justDownTable[code]);
    table.set(code, true);
    fireWhereAllAre(/*down=*/true, shortcuts);
}

void KeyboardShortcut::release(int code) {
    justUpTable.set(code, table[code] && !justUpTable[code]);
    table.set(code, false);
    fireWhereAllAre(/*down=*/false, shortcuts2);
}

void KeyboardShortcut::fireWhereAllAre(bool down, const std::vector<Shortcut>& list) const {
    // By index and from a copy, because a callback may add shortcuts.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (std::ranges::all_of(list[i].keys, [&](int code) { return table[code] == down; })) {
            const Shortcut shortcut = list[i]; // NOLINT(performance-unnecessary-copy-initialization)
            shortcut.callback(shortcut.args);
        }
    }
}

} // namespace pelvorn
