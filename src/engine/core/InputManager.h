#pragma once

#include "Tarnix/input/KeyCodes.h"
#include "Tarnix/input/KeySet.h"
#include "Tarnix/tools/Singleton.h"
#include "platform/Signal.h"
#include "platform/script/HostObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pelvorn {

class Stage;

/// The keys and the mouse as one frame sees them. It is made by `createInstance(stage)` and updates itself at the
/// start of every frame.
class InputManager : public HostObject, public Singleton<InputManager>, public KeyCodes {
public:
    using KeyMap = std::map<std::string, int, std::less<>>;

    double stageMouseX = 0;
    double stageMouseY = 0;
    /// Key codes by their upper-case names.
    KeyMap keyMap;

    void update(double dt);

    /// The live state; the two `keyJust...` flags are those of the last update.
    bool isKeyDown(int code) const { return _keyState[code]; }
    bool keyJustPressed(int code) const { return _justPressed[code]; }
    bool keyJustReleased(int code) const { return _justReleased[code]; }
    /// The mouse button counts.
    bool isAnyKeyDown() const { return _keyState.any(); }
    /// In any case of letters; `INVALID` for an unknown name.
    int stringToKey(std::string name) const;

    /// Stops listening, forgets everything and clears `instance`.
    void destroy();

    const MemberTable& members() const override;

private:
    friend Singleton;
    explicit InputManager(Stage& stage);

    KeySet _keyState;
    KeySet _keyStateOld;
    KeySet _justPressed;
    KeySet _justReleased;

    Stage* stage_;
    std::vector<Connection> listeners_;
};

} // namespace pelvorn
