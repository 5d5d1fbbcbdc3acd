/*
 * Keeps an engine running for one test and advances it frame by frame at a fixed length of time.
 * The constructor starts listening to the log before the first engine is made, and the destructor
 * turns errors that nobody took, and connections that nobody allowed, into failures. Waiting comes
 * in two kinds: Wait counts game time only, while StepUntil also gives web requests real time.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "platform/base/Resources.h"
#include "platform/net/Http.h"
#include "platform/storage/FaultPoints.h"
#include "support/LoopbackServer.h"

// The listener writes to m_Lines and m_Errors, which are declared before it and so exist first and
// are destroyed last. Moving those members would break this.
EngineTest::EngineTest()
    : m_Listener([this](Log::Level level, std::string_view text) {
          m_Lines.emplace_back(text);
          if (level == Log::Level::Error) m_Errors.emplace_back(text);
      }),
      m_ExchangesBefore(Http::ExchangesStarted()),
      m_ServersBefore(LoopbackServer::Started()) {
    // The overlay must be in place before Restart, so that the first engine already finds the
    // test's resources.
    Resources::SetOverlay(m_Folder.Path() / "resources");
    Restart();
}

EngineTest::~EngineTest() {
    FaultPoints::DisarmAll();
    // The engine goes while the listener is still attached, so errors logged during its shutdown
    // are counted below.
    engine.reset();
    Resources::SetOverlay({});
    for (const std::string& error : m_Errors) ADD_FAILURE() << "Logged error: " << error;
    if (LoopbackServer::Started() == m_ServersBefore) {
        EXPECT_EQ(Http::ExchangesStarted(), m_ExchangesBefore) << "a connection was opened with no server configured";
    }
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->Update(kFrameSeconds);
        engine->EndFrame();
    }
}

void EngineTest::Wait(float seconds) {
    // Rounded, not cut off: one second divided by 1/60 is 60 frames even if the float quotient
    // falls just short.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 3600;
    constexpr int kMostMillisecondsAFrame = 20;
    // A condition that holds at once runs no frame. It is asked again after the loop, so the last
    // frame counts, and it should have no side effects. The waiting adds at most 3600 times 20 ms,
    // or 72 seconds.
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
        Http::WaitForActivity(kMostMillisecondsAFrame);
        Step();
    }
    return condition();
}

void EngineTest::Restart() {
    if (engine) engine->Quit();
    // The old engine is destroyed before the new one is built; assigning alone would have both on
    // the same data folder for a moment.
    engine.reset();
    engine = std::make_unique<Engine>(Engine::Options{.dataFolder = DataFolder()});
}

void EngineTest::Enter(std::string scene) {
    Scene::Load(std::move(scene));
    Step(2);
}

SceneObject& EngineTest::Spawn(std::string_view xml) {
    return *Ref<SceneObject>(Scene::CreateFromXml(xml));
}

void EngineTest::WriteResource(std::string_view path, std::string_view content) const {
    const std::filesystem::path file = m_Folder.Path() / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // when the method returns.
    std::ofstream(file, std::ios::binary) << content;
}

bool EngineTest::TookError(std::string_view text) {
    // Removes every match at once, so a second call with the same text is false unless the error
    // has been logged again.
    return std::erase_if(m_Errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

bool EngineTest::Logged(std::string_view text) const {
    return CountLogged(text) > 0;
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(m_Lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
