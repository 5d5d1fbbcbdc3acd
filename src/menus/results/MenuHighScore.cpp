/*
 * Celebrates a best score with the model of the run's character on its board. Showing the screen
 * replaces the previous model, then starts two routines side by side: one grows the model and
 * slides it into place, the other brings the music back after the sting. Both belong to this
 * component, so the next showing stops whatever is left of them first. A tap or the back key leads
 * on to the results.
 */
#include "menus/results/MenuHighScore.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "metagame/MenuTime.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Text.h"
#include "run/props/KelvoCharaceBikeManager.h"

using namespace Menus;

REGISTER_COMPONENT(MenuHighScore);

namespace {

constexpr int kModelLayer = 9;
constexpr float kModelYawDegrees = 31.3f;
constexpr float kStartScale = 0.1f;
/// The growth heads for this, so that it passes 1, where it ends, at a good pace.
constexpr float kAimScale = 1.1f;
/// Shares of the way left, a second.
constexpr float kSlideRate = 1.2f;

}  // namespace

void MenuHighScore::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(CharacterBikeManager);
    FIELD(CharacterHolder);
    FIELD(ScoreValue);
    OPERATION(TapToContinueOnClick);
}

void MenuHighScore::Show() {
    IMenu::Show();
    StopAllRoutines();
    if (ScoreValue) ScoreValue->text = Numbers::Grouped(std::trunc(GameData::ScoreThisRun));

    // The model of an earlier showing goes first, since the reference to it is overwritten below.
    Scene::Destroy(m_PlayerObject);
    CharacterBikeManager->ClearCharacters();
    m_PlayerObject = &SpawnModel(CharacterBikeManager->GetCharacter(GameData::CharacterUsedOnRun), CharacterHolder);
    // Spawned with the character as its holder, so the board turns, grows and slides along with
    // it.
    m_PlayerBikeObject = &SpawnModel(CharacterBikeManager->GetHoverboard(GameData::BikeUsedOnRun), m_PlayerObject);
    MoveToLayer(*m_PlayerObject, kModelLayer);
    m_PlayerObject->SetLocalEulerAngles({0, kModelYawDegrees, 0});
    m_PlayerObject->SetLocalScale(Vec3(kStartScale));
    // Read before the step aside, or the offset would be part of the remembered place.
    InitialPlayerPos = m_PlayerObject->LocalPosition();
    m_PlayerObject->SetLocalPosition(InitialPlayerPos - Axis::Right);

    StartRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic(this));
}

void MenuHighScore::TapToContinueOnClick() {
    Manager().OnDeathMenuShow(false);
}

// Each frame covers a share of the way left, so the motion starts fast and slows. From 0.1 towards
// 1.1 the scale passes 1 after about 2.3 seconds, when roughly a sixteenth of the slide is left.
// The model is tested anew after each wait, and the loop ends if it is gone.
Routine MenuHighScore::ScaleForward() {
    while (m_PlayerObject && m_PlayerObject->LocalScale().x < 1) {
        const float seconds = Clock::DeltaTime();
        m_PlayerObject->SetLocalPosition(Lerp(m_PlayerObject->LocalPosition(), Vec3(0), kSlideRate * seconds));
        m_PlayerObject->SetLocalScale(Lerp(m_PlayerObject->LocalScale(), Vec3(kAimScale), seconds));
        co_await GameData::waitForEndOfFrame;
    }
}
