/*
 * Drives the game frame by frame and measures it. Waits, taps, drags and key presses all come down
 * to Frame, which looks for a quit signal, runs the drivers, updates the engine, draws if asked
 * and records one sample in each list of m_Measured. TakeStats turns the samples into percentiles
 * and starts a new set. Once the game has quit, Frame still adds to the played time but runs
 * nothing.
 */
#include "Player.h"

#include <unistd.h>

#include <fstream>

#include "Allocations.h"
#include "Command.h"
#include "platform/gui/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/net/Http.h"
#include "platform/render/gl/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Application.h"
#include "platform/shell/Process.h"
#include "platform/ui/Interface.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr float kLongestStartSeconds = 60;
/// Frames run far faster than real time, so a transfer is given a moment in each.
constexpr int kNetworkPatienceMilliseconds = 10;
/// What a click in the immediate-mode GUI does may wait a frame, and a new window takes two more to be laid out.
constexpr int kGuiSettlingFrames = 3;

float MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<float, std::milli>(Steady::now() - start).count();
}

template <class Sample>
JsonNode Percentiles(std::vector<Sample> samples) {
    std::ranges::sort(samples);
    // The index is cut to a whole number: of 200 samples, p50 is number 99 and p99 number 197,
    // counted from 0. Without samples each figure is zero.
    const auto at = [&](double share) { return samples.empty() ? Sample() : samples[(samples.size() - 1) * share]; };
    return JsonNode::Object().Set("p50", at(0.5)).Set("p99", at(0.99)).Set("max", at(1));
}

/// Over all frames, and over the steady frames of a run and the others apart.
JsonNode Allocations(const std::vector<std::int64_t>& allocations, const std::vector<bool>& steady) {
    std::array<std::vector<std::int64_t>, 2> byKind;
    // The flag itself is the index, 1 for steady. Both lists have the same length because Frame
    // appends to them together.
    for (std::size_t frame = 0; frame < allocations.size(); ++frame)
        byKind[steady[frame]].push_back(allocations[frame]);
    const auto part = [](std::vector<std::int64_t> samples) {
        const int frames = static_cast<int>(samples.size());
        return Percentiles(std::move(samples)).Set("frames", frames);
    };
    return Percentiles(allocations).Set("steady", part(std::move(byKind[1]))).Set("other", part(std::move(byKind[0])));
}

// Built on first use, so a RunSignature at namespace scope can set it before main, whatever the
// order of initialization.
RunSignature::Reader& SignatureReader() {
    static RunSignature::Reader reader;
    return reader;
}

float ResidentMegabytes() {
    long allPages = 0;
    long residentPages = 0;
    // The first two fields of statm are counted in pages: 25600 resident pages of 4096 bytes make
    // 100 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<float>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Resident memory that no file backs: the heap, stacks and the drivers' own buffers.
float AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this line in kB, so 51200 becomes 50 MB.
        if (line.starts_with("RssAnon:")) return std::stof(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

}  // namespace

RunSignature::RunSignature(Reader read) {
    SignatureReader() = std::move(read);
}

std::optional<std::size_t> RunSignature::Read() {
    return SignatureReader() ? SignatureReader()() : std::nullopt;
}

Player::Player(const Options& options)
    : m_Options(options), m_Listener([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::Error) m_Errors.emplace_back(text);
      }) {
    // Built after the listener, so that errors logged while the engine starts are collected too.
    m_Engine.emplace(options.engine);
}

void Player::Start() {
    if (std::exchange(m_Started, true)) throw ScriptError("the game has started already");
    Scene::Load(m_Options.scene);
    // The limit counts played time, not real time: at 60 frames a second it is 3600 frames. A quit
    // during the wait also ends it; if a signal caused that, Play does not report the exception as
    // a failure.
    if (!WaitUntil([] { return !Scene::Name().empty() && Scene::Name() != "preloader"; }, kLongestStartSeconds)) {
        throw CommandFailure("no scene came after \"" + Scene::Name() + '"');
    }
    Frame();
}

void Player::Quit() {
    // The exchange lets the engine be told once, however many ways the end is reached.
    if (!std::exchange(m_HasQuit, true)) m_Engine->Quit();
}

void Player::EndOnSignal() {
    // Play looks at this flag to tell an exception that follows a signal from a real failure.
    m_EndedBySignal = true;
    Quit();
}

void Player::Frame(float seconds) {
    m_PlayedSeconds += seconds;
    if (Process::QuitSignalled()) EndOnSignal();
    if (m_HasQuit) return;
    for (const auto& [name, driver] : m_Drivers) driver();
    Http::WaitForActivity(kNetworkPatienceMilliseconds);

    // Read before the allocation count and the clock start, as the drivers and the network wait
    // are, so none of them adds to the frame's figures.
    const std::optional<std::size_t> signature = RunSignature::Read();
    const std::uint64_t allocationsBefore = AllocationsOnThisThread();
    const Steady::time_point start = Steady::now();
    m_Engine->Update(seconds);
    const Steady::time_point drawStart = Steady::now();
    if (m_Options.drawsEveryFrame) Draw();
    // The window is made in Draw, so showing frames relies on drawsEveryFrame being set as well.
    if (m_Options.drawsOnDisplay) m_Window->Present();
    const float drawing = MillisecondsSince(drawStart);
    m_Engine->EndFrame();
    const float frame = MillisecondsSince(start);
    const auto allocations = static_cast<std::int64_t>(AllocationsOnThisThread() - allocationsBefore);

    m_Measured.frameMilliseconds.push_back(frame);
    // Whatever is not drawing counts as update, EndFrame included: a 5 ms frame with 3 ms of
    // drawing gives 2 ms.
    m_Measured.updateMilliseconds.push_back(frame - drawing);
    m_Measured.allocations.push_back(allocations);
    // Without a signature beforehand the frame is not steady, even if there is none afterwards
    // either.
    m_Measured.steady.push_back(signature && signature == RunSignature::Read());

    if (Application::IsQuitting() && !m_HasQuit) {
        // Set so that Play fails the next line that holds a command, instead of stopping quietly
        // as after a quit the script asked for.
        m_QuitByItself = true;
        Quit();
    }
}

void Player::Draw() {
    // Made at the first drawing, so a run that never draws opens no window.
    if (!m_Window)
        m_Window.emplace(Window::Options{"playtest", m_Options.engine.width, m_Options.engine.height, false,
                                         !m_Options.drawsOnDisplay});
    m_Engine->Draw();
    m_Window->Finish();
    const Graphics::FrameStats& stats = Graphics::Current().Stats();
    // Keeps the peak since the last TakeStats; drawing for Photograph counts towards it too.
    m_Measured.drawCalls = std::max(m_Measured.drawCalls, stats.drawCalls);
    m_Measured.triangles = std::max(m_Measured.triangles, stats.triangles);
}

void Player::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The 0.01 absorbs rounding: 0.1f times 60 is slightly over 6, and would otherwise be rounded
    // up to 7 frames. A part of a frame still counts as a whole one, so 0.11 s gives 7.
    const auto frames = static_cast<long>(std::ceil(static_cast<double>(seconds) * m_Options.framesPerSecond - 0.01));
    for (long frame = 0; frame < frames && !m_HasQuit; ++frame) {
        if (condition()) return true;
        Frame();
    }
    // Looks once more, since the last frame may have met the condition. With zero seconds this is
    // the sole check.
    return condition();
}

void Player::SetDriver(const std::string& name, std::function<void()> driver) {
    m_Drivers.erase(name);
    if (driver) m_Drivers[name] = std::move(driver);
}

void Player::Tap(Vec2 point) {
    // No distance and no time mean no moves: one frame with the button down and one after its
    // release.
    Drag(point, point, 0);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    InputFeed::MouseMoved(from);
    InputFeed::MouseButton(0, true);
    Frame();
    // Part of a step is dropped, so 0.51 s at 60 frames a second gives 30 moves, but a real drag
    // has at least one. Equal points with a time above zero make a long press.
    const int steps = from == to && seconds == 0 ? 0 : std::max(1, static_cast<int>(seconds / FrameSeconds()));
    for (int step = 1; step <= steps; ++step) {
        InputFeed::MouseMoved(Lerp(from, to, static_cast<float>(step) / steps));
        Frame();
    }
    InputFeed::MouseButton(0, false);
    Frame();
}

void Player::TapButton(std::string_view nameOrLabel) {
    // GUI controls are looked up first, so one of them wins over a game button of the same name.
    if (const std::optional<gui::Sighting> control = gui::FindControl(nameOrLabel)) {
        if (!control->reachable) throw CommandFailure("the control is covered by a window");
        Tap(control->center);
        for (int frame = 0; frame < kGuiSettlingFrames; ++frame) Frame();
        return;
    }
    const std::optional<ui::ButtonSighting> sighting = ui::FindButton(nameOrLabel);
    if (!sighting) throw CommandFailure("no such button is visible among " + DumpMember::Read("buttons").ToString());
    // Tested before reachability, so that the message can name what is in the way.
    if (sighting->coveredBy) throw CommandFailure("the button is covered by " + sighting->coveredBy->Path());
    if (!sighting->reachable) throw CommandFailure("the button is disabled");
    Tap(sighting->center);
}

void Player::PressKey(Key key, float seconds) {
    InputFeed::KeyChanged(key, true);
    // Holds the key for at least one frame, so that an update runs while it is down.
    Wait(std::max(seconds, FrameSeconds()));
    InputFeed::KeyChanged(key, false);
    Frame();
}

Bitmap Player::Photograph() {
    // Drawn outside Frame, so a picture neither advances the game nor adds a timing sample.
    Draw();
    return m_Window->Capture();
}

JsonNode Player::TakeStats() {
    Measurements measured = std::exchange(m_Measured, {});
    // The chained calls run in order, so the number of frames is read before the list it comes
    // from is moved away. Object counts and memory are those of this moment, not of the measured
    // frames.
    return JsonNode::Object()
        .Set("frames", static_cast<int>(measured.frameMilliseconds.size()))
        .Set("update_ms", Percentiles(std::move(measured.updateMilliseconds)))
        .Set("frame_ms", Percentiles(std::move(measured.frameMilliseconds)))
        .Set("allocations", Allocations(measured.allocations, measured.steady))
        .Set("draw_calls", measured.drawCalls)
        .Set("triangles", measured.triangles)
        .Set("objects", static_cast<int>(Scene::ObjectCount()))
        .Set("template_objects", static_cast<int>(Scene::TemplateObjectCount()))
        .Set("rss_mb", ResidentMegabytes())
        .Set("anon_mb", AnonymousMegabytes());
}

std::vector<std::string> Player::UnexpectedErrors() const {
    std::vector<std::string> errors = m_Errors;
    // There is no server here: with nothing configured, nothing may leave the machine.
    if (const int opened = Http::ExchangesStarted()) errors.push_back(fmt::format("opened {} connections", opened));
    // An allowed text need only occur somewhere in an error. The line about connections is added
    // before this, so a script can allow it as well.
    for (const std::string& allowed : m_AllowedErrors) {
        std::erase_if(errors, [&](const std::string& error) { return error.find(allowed) != error.npos; });
    }
    return errors;
}
