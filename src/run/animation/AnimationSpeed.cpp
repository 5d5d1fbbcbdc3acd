/*
 * Sets the playback speed of the clips on all registered models from one controller. A model
 * collects its clip states at the start and joins the controller's static list, which holds raw
 * pointers, so it must leave again on destruction. In a frame the controller handles the pause
 * first, then a changed time multiplier, and then, until the tutorial is completed, its speed.
 */
#include "run/animation/AnimationSpeed.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Schema.h"
#include "run/animation/AnimationSpeedController.h"

REGISTER_COMPONENT(AnimationSpeed);
REGISTER_COMPONENT(AnimationSpeedController);

void AnimationSpeed::Describe(Schema& schema) {
    FIELD(Ball);
    FIELD(Toolbox);
}

void AnimationSpeed::BeforeFirstFrame() {
    if (auto* clips = Object().Get<Animation>()) {
        for (ClipState& state : clips->States()) animationStates.push_back({&state});
    }
    AnimationSpeedController::AnimationPauseList.push_back(this);
}

void AnimationSpeed::WhenDestroyed() {
    std::erase(AnimationSpeedController::AnimationPauseList, this);
}

void AnimationSpeed::Pause() {
    for (InternalAnimationStates& entry : animationStates) {
        if (std::exchange(entry.animationPaused, true)) continue;
        // During a tutorial slowdown the current speed is the reduced one, so the speed noted
        // earlier is kept.
        if (GameData::TutorialSpeed == 1) entry.prevSpeed = entry.state->speed;
        entry.state->speed = 0;
    }
}

void AnimationSpeed::Resume() {
    for (InternalAnimationStates& entry : animationStates) {
        if (std::exchange(entry.animationPaused, false)) entry.state->speed = entry.prevSpeed;
    }
}

void AnimationSpeed::SetMultiplier(float multiplier) {
    for (InternalAnimationStates& entry : animationStates) {
        entry.prevSpeed = multiplier;
        if (!entry.animationPaused && entry.state->speed != 0) entry.state->speed = multiplier;
    }
}

void AnimationSpeed::SetTutorialSpeed(float speed) {
    for (InternalAnimationStates& entry : animationStates) {
        // Scaling from the noted speed keeps repeated calls from compounding: a clip noted at 1.2
        // runs at 0.6 for as long as the tutorial speed is 0.5.
        if (speed == 1 && entry.prevSpeed == 0) entry.prevSpeed = entry.state->speed;
        entry.state->speed = entry.prevSpeed * speed;
    }
}

void AnimationSpeedController::EveryFrame() {
    const bool pauseScreenUp = GameData::GameState == GameState::Pause;
    if (pauseScreenUp || paused) {
        // Goes on only in the frame where the pause begins or ends, when the old value differs
        // from the new.
        if (std::exchange(paused, pauseScreenUp) == pauseScreenUp) return;
        for (AnimationSpeed* model : AnimationPauseList) paused ? model->Pause() : model->Resume();
    } else if (currentSpeed != GameData::UpdateTimeMultiplier) {
        currentSpeed = GameData::UpdateTimeMultiplier;
        for (AnimationSpeed* model : AnimationPauseList) model->SetMultiplier(currentSpeed);
    } else if (!PlayerData::CompletedTutorial()) {
        for (AnimationSpeed* model : AnimationPauseList) model->SetTutorialSpeed(GameData::TutorialSpeed);
    }
}
