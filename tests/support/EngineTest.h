#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Engine.h"
#include "playtest/ScratchFolder.h"

/// A running engine with an empty scene and a fresh data folder, without display or sound. A logged error that the
/// test does not take with `TookError` fails it, and so does a connection opened by a test that started no
/// `LoopbackServer`: with nothing configured, nothing leaves the machine.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames, leaving web requests the real time that they need. False if the condition never came to hold.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);
    /// Quits and starts a new engine on the same data folder. The game's statics keep their values.
    void Restart();
    /// Loads the scene and runs its first frame.
    void Enter(std::string scene);

    /// Adds objects, written as in a scene file, to the scene.
    static SceneObject& Spawn(std::string_view xml);
    /// Adds a resource, or replaces a shipped one, for this test.
    void WriteResource(std::string_view path, std::string_view content) const;
    std::filesystem::path DataFolder() const { return m_Folder.Path() / "data"; }

    /// Whether errors containing the text were logged; they then count as expected.
    bool TookError(std::string_view text);
    /// Whether a line of any level containing the text was logged.
    bool Logged(std::string_view text) const;
    /// How many lines of any level contain the text.
    int CountLogged(std::string_view text) const;

    std::unique_ptr<Engine> engine;

private:
    ScratchFolder m_Folder;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
    Log::Listener m_Listener;
    int m_ExchangesBefore;
    int m_ServersBefore;
};
