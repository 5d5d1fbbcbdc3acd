#pragma once

#include <span>
#include <string>

#include "platform/input/Key.h"
#include "platform/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// 2 for the second of two quick taps in one place, and so on.
    int tapCount = 1;
    /// A swipe made by an arrow key, which screens should ignore.
    bool fromKey = false;
};

/// What the player is doing in this frame. Positions are screen pixels from the bottom left. The left mouse button is
/// also a finger, and a finger shows each of its phases for at least one frame.
namespace Input {

std::span<const Touch> Touches();

bool KeyHeld(Key key);
/// Went down in this frame.
bool KeyPressed(Key key);
bool KeyReleased(Key key);
/// True once for each press of the back key (Escape): the first handler to ask takes it. Ask last in a condition.
bool TakeBackKey();
/// UTF-8.
const std::string& TypedText();

// Buttons: 0 left, 1 right, 2 middle.
bool MouseHeld(int button);
bool MousePressed(int button);
bool MouseReleased(int button);
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches away from the player.
float MouseWheel();

}  // namespace Input
