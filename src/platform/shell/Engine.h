#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

class DeviceServices;
class World;

/// Everything that a game needs but a window: the scene, the services and the frame schedule. One at a time.
class Engine {
public:
    struct Options {
        /// Empty for the user's own.
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        int width = 540;
        int height = 960;
        bool sound = false;
    };

    /// Throws `std::runtime_error` when the data folder cannot be used.
    explicit Engine(const Options& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A frame is `Update`, then `Draw` if there is a graphics context and anyone is looking, then `EndFrame`.
    /// First throws what escaped a thread that works beside the frames (`WorkBeside`), ending the game with it.
    void Update(float realSeconds);
    void Draw();
    void EndFrame();
    /// Before there is a window: builds the scene asked for and runs its first frame, undrawn, then starts rendering
    /// the drawings that the next frame will show. The window's opening is then the first frame's time.
    void Prepare();

    /// Tells the game that it lost or regained the player's attention, which also pauses and resumes it.
    void SetFocus(bool focused);
    /// Tells the game that it is about to end, and saves.
    void Quit();
    /// As Quit, for a program that has lost its display and ends without unwinding: saves, without drawing or any
    /// call into the display, and waits for the work that runs beside the frames.
    void QuitWithoutDisplay();

private:
    /// Waits for every thread that works beside the frames: the freeing of what a load read, the reading ahead of
    /// files and models and the rendering ahead of drawings.
    void AwaitWorkBeside();

    std::unique_ptr<DeviceServices> m_Services;
    std::unique_ptr<World> m_World;
    /// A full-screen advert took this frame.
    bool m_Suspended = false;
};
