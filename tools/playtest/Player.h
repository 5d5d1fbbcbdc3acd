#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/math/Math.h"
#include "platform/shell/Engine.h"
#include "platform/shell/Window.h"
#include "platform/text/JsonNode.h"

/// Tells steady frames of a run from the others, for the tool's measurements: a frame is steady when the run's
/// signature is the same before and after it. Outside a run there is none. Defining one at namespace scope sets it.
struct RunSignature {
    using Reader = std::function<std::optional<std::size_t>()>;
    explicit RunSignature(Reader read);
    static std::optional<std::size_t> Read();
};

/// Runs the game at a fixed frame time and plays it as a script says.
class Player {
public:
    struct Options {
        Engine::Options engine;
        std::string scene = "preloader";
        int framesPerSecond = 60;
        bool drawsEveryFrame = false;
        /// Draws in a window on the display and shows each frame there, as the game does.
        bool drawsOnDisplay = false;
    };

    explicit Player(const Options& options);

    /// Runs the script's commands until its end or the game's. "-" is standard input.
    void Play(const std::filesystem::path& script);
    /// A script named relative to the one being played.
    void Include(const std::filesystem::path& script);
    /// Ends the game as a closed window does.
    void Quit();

    /// Launches the game and runs the first frame of the scene after the preloader.
    void Start();
    void Frame() { Frame(FrameSeconds()); }
    void Frame(float seconds);
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    float FrameSeconds() const { return 1.f / m_Options.framesPerSecond; }
    /// Unlike the game's clocks, it runs on behind an advert.
    double PlayedSeconds() const { return m_PlayedSeconds; }
    /// Calls `driver` before every frame, in place of the last one of that name; none removes it.
    void SetDriver(const std::string& name, std::function<void()> driver);

    // Points are screen pixels from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Through the real hit test; throws `CommandFailure` when no such button can be reached.
    void TapButton(std::string_view nameOrLabel);
    void PressKey(Key key, float seconds = 0);
    void SetFocus(bool focused) { m_Engine->SetFocus(focused); }

    Bitmap Photograph();
    /// Over the frames since the last call.
    JsonNode TakeStats();

    void AllowErrors(std::string text) { m_AllowedErrors.push_back(std::move(text)); }
    /// The logged errors that the script has not allowed, and "opened N connections" if the game reached out.
    std::vector<std::string> UnexpectedErrors() const;

    std::uint64_t Seed() const { return m_Options.engine.seed; }

private:
    struct Measurements {
        std::vector<float> updateMilliseconds;
        std::vector<float> frameMilliseconds;
        /// Of the frame itself, on this thread; what the tool does between frames is left out.
        std::vector<std::int64_t> allocations;
        std::vector<bool> steady;
        int drawCalls = 0;
        int triangles = 0;
    };

    void Draw();
    /// As the game ends on a quit signal: the lines after this are not played, and the end is no failure.
    void EndOnSignal();

    Options m_Options;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_AllowedErrors;
    Log::Listener m_Listener;
    std::optional<Window> m_Window;
    std::optional<Engine> m_Engine;
    std::vector<std::filesystem::path> m_OpenScripts;
    std::map<std::string, std::function<void()>> m_Drivers;
    Measurements m_Measured;
    double m_PlayedSeconds = 0;
    bool m_Started = false;
    bool m_HasQuit = false;
    /// Not asked to by the script: the lines after this fail.
    bool m_QuitByItself = false;
    bool m_EndedBySignal = false;
};
