/*
 * Changes the grid step and the test speed while keys are held, and leads back to the editor.
 */
#include "core/EditorTestRun.h"

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

void EditorTestRun::UpdateGrid() {
    constexpr float kChangePerSecond = 0.2f;
    // Scaled by the frame's time, so half a second of holding changes a value by 0.1 at whatever
    // frame rate.
    const float change = kChangePerSecond * Clock::DeltaTime();
    if (Input::KeyHeld(Key::Minus)) Gridstep = std::max(Gridstep - change, GridStepMin);
    // The step has a floor but no ceiling, unlike the speed below.
    if (Input::KeyHeld(Key::Equals)) Gridstep += change;
    if (Input::KeyHeld(Key::Backspace)) Gridstep = GridStepDefault;
    if (Input::KeyHeld(Key::Comma)) TestingSpeed = std::max(TestingSpeed - change, GameConstants::MinSpeed);
    if (Input::KeyHeld(Key::Period)) TestingSpeed = std::min(TestingSpeed + change, GameConstants::MaxSpeed);
}

void EditorTestRun::ReturnToEditor() {
    Scene::Load("editor");
    IsInTestingMode = false;
}
