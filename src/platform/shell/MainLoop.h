#pragma once

#include <chrono>

class Engine;
class Window;

/// Runs frames in real time, no faster than the target frame rate, until the game or the player quits. The first
/// frame's time is counted from `lastFrame`, when the frame before it was run. Once the window has gone away, ends as
/// a quit does and then throws `std::runtime_error`, with one line for the player.
void RunMainLoop(Engine& engine, Window& window,
                 std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now());
