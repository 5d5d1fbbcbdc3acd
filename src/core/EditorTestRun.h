#pragma once

#include "core/GameConstants.h"
#include "core/TrackEnums.h"
#include "platform/scene/Ref.h"

class ZubboRunEnvironment;

/// All that the game knows of the level editor: the state of a test run, in which the game plays the level being
/// edited.
class EditorTestRun {
public:
    static constexpr float GridStepDefault = 1.5f;
    static constexpr float GridStepMin = 0.1f;

    /// While their keys are held: "-" and "=" change the grid step, Backspace resets it, "," and "." change the speed
    /// within the run's own range, `GameConstants::MinSpeed` to `MaxSpeed`.
    static void UpdateGrid();
    /// Ends the test run and loads the editor after this frame.
    static void ReturnToEditor();

    static inline bool IsInTestingMode = false;
    static inline float TestingSpeed = GameConstants::MinSpeed;
    static inline bool IsIncrementingSpeed = false;
    /// Takes the place of the current house's environment.
    static inline Ref<ZubboRunEnvironment> testEnvironment;
    static inline enCellSubTheme testSubTheme = enCellSubTheme::InnerCity;
    /// The spacing of the editor's grid lines.
    static inline float Gridstep = GridStepDefault;
};
