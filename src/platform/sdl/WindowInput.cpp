/*
 * SDL events enter through one switch, which sends mouse, finger and window events to helpers and
 * hands keys, text, the wheel and quitting straight to the stage's input. Mouse and finger
 * positions both become fractions of the window first, and the letterbox turns those into stage
 * coordinates. Nothing is remembered between events, so the order in which the caller passes them
 * is the order the stage sees.
 */
#include "platform/sdl/WindowInput.h"

#include "platform/stage/Input.h"

#include <array>

namespace pelvorn {

namespace {

/// `count` keys in a row, in SDL's numbering and in the stage's.
struct KeyRange {
    SDL_Keycode first;
    int code;
    int count = 1;
};

// clang-format off
constexpr auto KEY_RANGES = std::to_array<KeyRange>({
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_LGUI, 15}, {SDLK_RGUI, 15},
    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_RALT, 18},
    {SDLK_PAUSE, 19}, {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36},
    {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
    {SDLK_0, '0', 10}, {SDLK_a, 'A', 26}, {SDLK_KP_0, 96}, {SDLK_KP_1, 97, 9},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_ENTER, 108}, {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111}, {SDLK_F1, 112, 12}, {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
});
// clang-format on

/// 0 for a key that the stage has no code for.
int keyCodeOf(SDL_Keycode key) {
    for (const KeyRange& range : KEY_RANGES) {
        // The offset within a row carries over to the stage's codes: SDLK_c is 2 past SDLK_a, so
        // it gives 'A' + 2, which is 67. The keypad's 0 has its own entry because SDL numbers it
        // after the keypad's 9, while the stage's code for it comes before that of 1.
        if (key >= range.first && key < range.first + range.count) {
            return range.code + (key - range.first);
        }
    }
    return 0;
}

void passMouse(const SDL_Event& event, const Letterbox& letterbox, Point windowSize, Input& input) {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // SDL also reports touches as mouse events under this id; they are dropped here because the
    // same touch arrives as a finger event. A button other than the left is dropped before its
    // position is used, so it does not move the mouse either.
    if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID ||
        (!isMotion && event.button.button != SDL_BUTTON_LEFT)) {
        return;
    }
    // The event is a union, so the position must be read from the member that matches its type.
    const SDL_Point inWindow =
        isMotion ? SDL_Point{event.motion.x, event.motion.y} : SDL_Point{event.button.x, event.button.y};
    // In a window 800 units wide, an x of 200 becomes 0.25, the same scale on which SDL reports
    // fingers.
    const Point position = letterbox.toStage({inWindow.x / windowSize.x, inWindow.y / windowSize.y});
    // A press or release moves the mouse first, so the stage has the position of the click even if
    // no motion event came before it.
    input.moveMouse(position.x, position.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.pressMouse(position.x, position.y);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        input.releaseMouse();
    }
}

void passFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox, Input& input) {
    // A touchpad reports fingers too, but they point at nothing and already move the mouse.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    // The first test is the reverse of the one for the mouse: it drops touches that SDL makes out
    // of mouse events, which would otherwise press twice.
    if (event.touchId == SDL_MOUSE_TOUCHID || type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    const Point position = letterbox.toStage({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        input.pressFinger(event.fingerId, position.x, position.y);
    } else if (event.type == SDL_FINGERMOTION) {
        input.moveFinger(event.fingerId, position.x, position.y);
    } else {
        // Only SDL_FINGERUP is left here, since the caller passes on just three finger types.
        input.releaseFinger(event.fingerId);
    }
}

void passWindowEvent(const SDL_WindowEvent& event, Input& input) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        input.leaveMouse();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

} // namespace

void passToInput(const SDL_Event& event, const Letterbox& letterbox, Point windowSize, Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return passMouse(event, letterbox, windowSize, input);
    case SDL_MOUSEWHEEL:
        return input.turnWheel(event.wheel.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return passFinger(event.tfinger, letterbox, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key without a code is still passed on, as 0.
        return input.key(keyCodeOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
        return input.typeText(event.text.text);
    case SDL_WINDOWEVENT:
        return passWindowEvent(event.window, input);
    case SDL_QUIT:
        return input.close();
    default:
        return;
    }
}

} // namespace pelvorn
