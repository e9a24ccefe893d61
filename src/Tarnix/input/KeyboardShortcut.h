#pragma once

#include "Tarnix/input/KeySet.h"
#include "Tarnix/tools/Singleton.h"
#include "platform/Signal.h"
#include "platform/script/Conversion.h"

#include <vector>

namespace pelvorn {

class Stage;

/// Calls back on key combinations, from the key events themselves. The mouse button counts as a key.
/// It is made by `createInstance(stage)`.
class KeyboardShortcut : public Singleton<KeyboardShortcut> {
public:
    struct Shortcut {
        Function callback;
        std::vector<int> keys;
        ValueList args;
    };

    /// Fires whenever any key goes down while all of these are down.
    template <class... Args>
    void addShortcutActivation(Function callback, std::vector<int> keys, const Args&... args) {
        shortcuts.push_back({std::move(callback), std::move(keys), {toValue(args)...}});
    }

    /// Fires whenever any key goes up while all of these are up.
    template <class... Args>
    void addShortcutDeactivation(Function callback, std::vector<int> keys, const Args&... args) {
        shortcuts2.push_back({std::move(callback), std::move(keys), {toValue(args)...}});
    }

    bool isDown(int code) const { return table[code]; }
    /// These two last until the next frame starts.
    bool isJustDown(int code) const { return justDownTable[code]; }
    bool isJustUp(int code) const { return justUpTable[code]; }
    /// Fires no shortcut.
    void setState(int code, bool down) { table.set(code, down); }

private:
    friend Singleton;
    explicit KeyboardShortcut(Stage& stage);

    void keyDown(int code);
    void press(int code);
    void release(int code);
    void fireWhereAllAre(bool down, const std::vector<Shortcut>& list) const;

    std::vector<Shortcut> shortcuts;
    std::vector<Shortcut> shortcuts2;
    KeySet table;
    KeySet justDownTable;
    KeySet justUpTable;

    Stage& stage_;
    std::vector<Connection> listeners_;
};

} // namespace pelvorn
