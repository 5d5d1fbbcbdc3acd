#pragma once

#include "platform/device/DateTime.h"
#include "support/EngineTest.h"

/// For tests that call into the whole game, as it is after a real start through the preloader.
class LaunchTest : public EngineTest {
protected:
    /// A Tuesday.
    static DateTime FirstDay() { return {2026, 3, 10, 12}; }

    /// Runs until "main" has had its first frame. Store what the player had before calling it.
    void Launch(DateTime now = FirstDay()) {
        constexpr int kMostFrames = 10'000;
        DateTime::Substitute(now);
        Enter("preloader");
        for (int frame = 0; frame < kMostFrames && Scene::Name() != "main"; ++frame) Step();
        ASSERT_EQ(Scene::Name(), "main");
        Step();
    }
};
