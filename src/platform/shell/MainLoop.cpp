/*
 * Drives the game frame by frame: each pass hands over input, updates the engine with the real
 * seconds since the last pass, draws and presents unless the window is minimized, then sleeps
 * until the next pass is due.
 */
#include "platform/shell/MainLoop.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/shell/Application.h"
#include "platform/shell/Engine.h"
#include "platform/shell/Window.h"

void RunMainLoop(Engine& engine, Window& window, std::chrono::steady_clock::time_point lastFrame) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point due = Steady::now();
    while (!Application::IsQuitting()) {
        window.PumpEvents(engine);
        const Steady::time_point now = Steady::now();
        engine.Update(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (!window.IsMinimized()) {
            engine.Draw();
            window.Present();
        }
        engine.EndFrame();

        // A late frame is not made up for.
        const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(1, Application::TargetFrameRate());
        // At 50 frames a second, a pass begun at 0 ms that takes 8 sleeps until 20; one that takes
        // 70 moves `due` to 70, and the next starts at once.
        due = std::max(due + period, Steady::now());
        std::this_thread::sleep_until(due);
    }
    engine.Quit();
    if (Window::IsGone()) throw std::runtime_error("The window went away; the game saved and ended");
}
