/*
 * Input.cpp casts a key to an index into its switch arrays and puts the mouse buttons from `Count`
 * on, so values must run unbroken from zero with `Count` last.
 */
#pragma once

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Escape, Space, Return, KeypadEnter, Tab, Backspace, Delete,
    Minus, Equals, Comma, Period, LeftBracket, RightBracket, Slash, Backslash, Semicolon, Quote, Backquote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    Count
};
// clang-format on
