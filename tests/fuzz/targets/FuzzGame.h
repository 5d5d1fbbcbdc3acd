#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/Resources.h"
#include "platform/device/DateTime.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Engine.h"
#include "playtest/ScratchFolder.h"

/// The game that a fuzz target feeds for the whole of its process: without display or sound, on a data folder of its
/// own, with a folder of resources that take the place of shipped ones.
class FuzzGame {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    /// Made on first use. A launched game has played through the preloader to the main scene.
    static FuzzGame& Get(bool launched = false) {
        // The engine is never destroyed: the process ends when the fuzzer says so, wherever the game is.
        static FuzzGame* game = new FuzzGame(launched);
        return *game;
    }

    static std::string_view Text(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

    std::filesystem::path DataFolder() const { return Scratch().Path() / "data"; }
    std::filesystem::path ResourceFolder() const { return Scratch().Path() / "resources"; }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            m_Engine->Update(kFrameSeconds);
            m_Engine->EndFrame();
        }
    }

private:
    explicit FuzzGame(bool launched) {
        Resources::SetOverlay(ResourceFolder());
        m_Engine = std::make_unique<Engine>(Engine::Options{.dataFolder = DataFolder()});
        if (launched) Launch();
    }

    /// Removed when the process ends.
    static const ScratchFolder& Scratch() {
        static const ScratchFolder folder;
        return folder;
    }

    void Launch() {
        constexpr int kMostFrames = 10'000;
        DateTime::Substitute(DateTime{2026, 3, 10, 12});
        Scene::Load("preloader");
        for (int frame = 0; frame < kMostFrames && Scene::Name() != "main"; ++frame) Step();
        if (Scene::Name() != "main") std::abort();
        Step();
    }

    std::unique_ptr<Engine> m_Engine;
};
