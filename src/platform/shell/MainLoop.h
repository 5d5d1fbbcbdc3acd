#pragma once

class Engine;
class Window;

/// Runs frames in real time, no faster than the target frame rate, until the game or the player quits.
void RunMainLoop(Engine& engine, Window& window);
