#pragma once

namespace pelvorn {

class DisplayObject;

/// The codes of the keys that the stage itself acts on. Letters and digits have their upper-case ASCII codes.
namespace key_code {
inline constexpr int BACKSPACE = 8;
inline constexpr int ENTER = 13;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int DELETE = 46;
} // namespace key_code

/// Goes to the object with the keyboard focus and then up through its parents to the stage.
struct KeyEvent {
    int keyCode = 0;
    bool defaultPrevented = false;
    bool stopped = false;

    /// The key neither edits nor types into the focused text field.
    void preventDefault() { defaultPrevented = true; }
    /// No further listener hears of the key.
    void stopImmediatePropagation() { stopped = true; }
};

/// Goes to the object under the mouse and then up through its parents to the stage.
struct MouseEvent {
    double stageX = 0;
    double stageY = 0;
    /// The object under the mouse; null once a listener has destroyed it.
    DisplayObject* target = nullptr;
    /// Of a wheel event: notches, positive away from the user.
    int delta = 0;
};

struct TouchEvent {
    /// The lowest number, from 0, that was free when the finger went down.
    int touchPointID = 0;
    double stageX = 0;
    double stageY = 0;
};

} // namespace pelvorn
