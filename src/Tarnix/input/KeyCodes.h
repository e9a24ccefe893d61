#pragma once

namespace pelvorn {

/// The codes of the stage's key events, by name.
struct KeyCodes {
    static constexpr int INVALID = 0;
    static constexpr int BACKSPACE = 8, TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int COMMAND = 15;
    static constexpr int SHIFT = 16, CONTROL = 17, ALT = 18, PAUSE = 19, CAPS_LOCK = 20;
    static constexpr int ESCAPE = 27;

    static constexpr unsigned SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38,
                              RIGHT = 39, DOWN = 40;
    static constexpr unsigned INSERT = 45, DELETE = 46;
    static constexpr unsigned ZERO = 48, ONE = 49, TWO = 50, THREE = 51, FOUR = 52, FIVE = 53, SIX = 54, SEVEN = 55,
                              EIGHT = 56, NINE = 57;
    static constexpr unsigned A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73, J = 74, K = 75,
                              L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82, S = 83, T = 84, U = 85, V = 86,
                              W = 87, X = 88, Y = 89, Z = 90;
    static constexpr unsigned NUM0 = 96, NUM1 = 97, NUM2 = 98, NUM3 = 99, NUM4 = 100, NUM5 = 101, NUM6 = 102,
                              NUM7 = 103, NUM8 = 104, NUM9 = 105;
    static constexpr unsigned MULTIPLY = 106, ADD = 107, NUMENTER = 108, SUBTRACT = 109, DECIMAL = 110, DIVIDE = 111;
    static constexpr unsigned F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120;
    static constexpr unsigned F11 = 122, F12 = 123;
    static constexpr unsigned NUM_LOCK = 144, SCROLL_LOCK = 145;
    static constexpr unsigned COLON = 186, PLUS = 187, COMMA = 188, MINUS = 189, PERIOD = 190, BACKSLASH = 191,
                              TILDE = 192;
    static constexpr unsigned LEFT_BRACKET = 219, SLASH = 220, RIGHT_BRACKET = 221, QUOTE = 222;

    /// The mouse button is tracked as a key; the other four are only names.
    static constexpr unsigned MOUSE_BUTTON = 253, MOUSE_X = 254, MOUSE_Y = 255, MOUSE_WHEEL = 256, MOUSE_HOVER = 257;
};

} // namespace pelvorn
