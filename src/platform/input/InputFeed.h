#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/Input.h"

/// Where the window, or a script, reports input. Each key's, button's and finger's events take effect in order, from
/// the next frame on, and wait for no other's; a flood gives up whole taps or swipes that have not begun to show.
namespace InputFeed {

void KeyChanged(Key key, bool down);
void Text(std::string_view text);
void MouseMoved(Vec2 position);
void MouseButton(int button, bool down);
void MouseWheel(float notches);
/// `source` tells the fingers apart and is not negative.
void Finger(std::int64_t source, TouchPhase phase, Vec2 position);
/// A quick stroke from the middle of the screen, as an arrow key makes.
void Swipe(Vec2 direction);
/// Cancels every finger and lets go of every key and button.
void ReleaseAll();

// For the engine.
void BeginFrame();
void Reset();

}  // namespace InputFeed
