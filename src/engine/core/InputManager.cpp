/*
 * Turns stage events into key states that hold for a whole frame, and key names into codes.
 * Listeners write presses and releases straight into `_keyState`; once a frame `update` compares
 * that with the previous frame's copy to find what has just changed. The mouse button is stored as
 * one more key code, so the same queries cover it. The name map is built once, in the constructor,
 * from the two tables and two loops.
 */
#include "engine/core/InputManager.h"

#include "platform/script/Members.h"
#include "platform/stage/Stage.h"

#include <cctype>

namespace pelvorn {

namespace {

using Key = KeyCodes;

/// Names for keys with consecutive codes, from `first` on.
struct NameRun {
    unsigned first;
    std::initializer_list<const char*> names;
};

struct Aliases {
    unsigned code;
    std::initializer_list<const char*> names;
};

// A name's code is the run's first code plus its position, so TAB is BACKSPACE + 1. Inserting a
// name in the middle shifts all those after it. Runs may overlap: LEFT and LEFT_ARROW share a
// code.
const NameRun NAME_RUNS[] = {
    {Key::BACKSPACE, {"BACKSPACE", "TAB"}},
    {Key::ENTER, {"ENTER"}},
    {Key::COMMAND, {"COMMAND", "SHIFT", "CONTROL", "ALT", "PAUSE", "CAPS_LOCK"}},
    {Key::ESCAPE, {"ESCAPE"}},
    {Key::SPACE, {"SPACE", "PAGE_UP", "PAGE_DOWN", "END", "HOME", "LEFT", "UP", "RIGHT", "DOWN"}},
    {Key::LEFT, {"LEFT_ARROW", "UP_ARROW", "RIGHT_ARROW", "DOWN_ARROW"}},
    {Key::INSERT, {"INSERT", "DELETE"}},
    {Key::ZERO, {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"}},
    {Key::MULTIPLY, {"MULTIPLY", "ADD", "NUMENTER", "SUBTRACT", "DECIMAL", "DIVIDE"}},
    {Key::F1, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"}},
    {Key::F11, {"F11", "F12"}},
    {Key::NUM_LOCK, {"NUM_LOCK", "SCROLL_LOCK"}},
    {Key::COLON, {"COLON", "PLUS", "COMMA", "MINUS", "PERIOD", "BACKSLASH", "TILDE"}},
    {Key::LEFT_BRACKET, {"LEFT_BRACKET", "SLASH", "RIGHT_BRACKET", "QUOTE"}},
    {Key::MOUSE_BUTTON, {"MOUSE_BUTTON", "MOUSE_X", "MOUSE_Y", "MOUSE_WHEEL", "MOUSE_HOVER"}},
};

const Aliases ALIASES[] = {
    {Key::ENTER, {"RETURN"}},
    {Key::ALT, {"OPTION", "ALTERNATE"}},
    {Key::SPACE, {"SPACE_BAR"}},
    {Key::MULTIPLY, {"ASTERISK", "NUMMULTIPLY", "NUMPAD_MULTIPLY"}},
    {Key::ADD, {"NUMADD", "NUMPAD_ADD"}},
    {Key::SUBTRACT, {"NUMSUBTRACT", "NUMPAD_SUBTRACT"}},
    {Key::DECIMAL, {"NUMDECIMAL", "NUMPAD_DECIMAL"}},
    {Key::DIVIDE, {"NUMDIVIDE", "NUMPAD_DIVIDE"}},
    {Key::NUMENTER, {"NUMPAD_ENTER"}},
    {Key::COLON, {"SEMICOLON"}},
    {Key::PLUS, {"EQUAL"}},
    {Key::COMMA, {"LESS_THAN"}},
    {Key::MINUS, {"UNDERSCORE"}},
    {Key::PERIOD, {"GREATER_THAN"}},
    {Key::BACKSLASH, {"QUESTION_MARK"}},
    {Key::TILDE, {"BACK_QUOTE"}},
    {Key::LEFT_BRACKET, {"LEFT_BRACE"}},
    {Key::SLASH, {"FORWARD_SLASH", "PIPE"}},
    {Key::RIGHT_BRACKET, {"RIGHT_BRACE"}},
};

// Names must be entered in upper case, because `stringToKey` converts its argument before looking
// it up.
InputManager::KeyMap buildKeyMap() {
    InputManager::KeyMap map;
    const auto add = [&map](const std::string& name, unsigned code) { map[name] = static_cast<int>(code); };
    // Each run is taken by value, so that counting `code` up leaves the constant table alone.
    for (auto [code, names] : NAME_RUNS) {
        for (const char* name : names) {
            add(name, code++);
        }
    }
    for (const auto& [code, names] : ALIASES) {
        for (const char* name : names) {
            add(name, code);
        }
    }
    // This relies on a letter's key code being its upper-case character code, as the same number
    // gives both the name and the code.
    for (unsigned letter = Key::A; letter <= Key::Z; ++letter) {
        add({static_cast<char>(letter)}, letter);
    }
    // For 7, the names "7" and "NUMBER_7" give the key in the main row, while "NUM7" and
    // "NUMPAD_7" give the one on the number pad.
    for (unsigned digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        add(text, Key::ZERO + digit);
        add("NUMBER_" + text, Key::ZERO + digit);
        add("NUM" + text, Key::NUM0 + digit);
        add("NUMPAD_" + text, Key::NUM0 + digit);
    }
    return map;
}

} // namespace

// `key` and `button` each return a handler with `down` fixed, so one body serves press and
// release. The connections are kept so that `destroy` can drop them.
InputManager::InputManager(Stage& stage) : keyMap(buildKeyMap()), stage_(&stage) {
    const auto key = [this](bool down) {
        return [this, down](KeyEvent& event) { _keyState.set(event.keyCode, down); };
    };
    const auto button = [this](bool down) {
        return [this, down](const MouseEvent&) { _keyState.set(MOUSE_BUTTON, down); };
    };
    listeners_.push_back(stage.onKeyDown.connect(key(true)));
    listeners_.push_back(stage.onKeyUp.connect(key(false)));
    listeners_.push_back(stage.onMouseDown.connect(button(true)));
    listeners_.push_back(stage.onMouseUp.connect(button(false)));
    listeners_.push_back(stage.onEnterFrame.connect([this] { update(0); }));
}

// The differences must come before the copy, or both would be empty. A key that went down since
// the last update is in `_keyState` but not in `_keyStateOld`, so it counts as just pressed; by
// the next update both hold it and the flag clears, however long the key stays down.
void InputManager::update(double /*dt*/) {
    if (!stage_) {
        return;
    }
    stageMouseX = stage_->mouseX();
    stageMouseY = stage_->mouseY();
    _justPressed.assignDifference(_keyState, _keyStateOld);
    _justReleased.assignDifference(_keyStateOld, _keyState);
    _keyStateOld = _keyState;
}

// The name is a copy, so it can be converted in place. The `unsigned char` parameter matters
// because `toupper` is undefined for negative values. "space_bar" finds the code of SPACE.
int InputManager::stringToKey(std::string name) const {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto found = keyMap.find(name);
    return found == keyMap.end() ? INVALID : found->second;
}

// The listeners go first, so no event can set a flag after the clearing. With `stage_` null, a
// later `update` does nothing, and the empty map makes `stringToKey` return `INVALID`.
void InputManager::destroy() {
    listeners_.clear();
    stage_ = nullptr;
    keyMap.clear();
    for (KeySet* flags : {&_keyState, &_keyStateOld, &_justPressed, &_justReleased}) {
        flags->clear();
    }
    clearInstance();
}

const MemberTable& InputManager::members() const {
    static const MemberTable table = Members<InputManager>("InputManager")
                                         .readOnly("stageMouseX", &InputManager::stageMouseX)
                                         .readOnly("stageMouseY", &InputManager::stageMouseY)
                                         .method("isKeyDown", &InputManager::isKeyDown)
                                         .method("keyJustPressed", &InputManager::keyJustPressed)
                                         .method("keyJustReleased", &InputManager::keyJustReleased)
                                         .method("isAnyKeyDown", &InputManager::isAnyKeyDown)
                                         .method("stringToKey", &InputManager::stringToKey);
    return table;
}

} // namespace pelvorn
