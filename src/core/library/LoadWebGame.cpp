/*
 * Plays a loading screen from a single routine: the loader grows in, the bar fills, and only then
 * does the scene start to load in the background. The bar therefore shows time passed, not the
 * progress of the load; the label and the two turning sprites stand for that last stage.
 */
#include "core/library/LoadWebGame.h"

#include "core/GameData.h"
#include "core/helpers/DWUtility.h"
#include "core/helpers/DrawingSettings.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Application.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(LoadWebGame);

namespace {

const Vec2 kBackgroundSize(650, 570);
constexpr float kBarSeconds = 6;
constexpr float kDegreesPerSecond = 6;

}  // namespace

void LoadWebGame::Describe(Schema& schema) {
    FIELD(backgroundTexture);
    FIELD(LoaderParent);
    FIELD(loadingLabel);
    FIELD(loadingRotationSpriteOne);
    FIELD(loadingRotationSpriteTwo);
    FIELD(loadingBar);
    FIELD(SponsorButton);
}

void LoadWebGame::BeforeFirstFrame() {
    // Hidden until Load() has filled the bar.
    ShowActivity(false);
    SponsorButton->onClick.Add([this] { OnSponsorClick(); });
    loadingBar->fillAmount = 0;
    CoverScreen();
    Application::SetTargetFrameRate(60);
    // Too small to see, yet not 0, which would leave a matrix that cannot be inverted.
    LoaderParent->SetLocalScale(Vec3(0.0001f));
    StartRoutine(Load());
}

void LoadWebGame::EveryFrame() {
    const Vec3 turn(0, 0, kDegreesPerSecond * Clock::DeltaTime());
    // The two turn against each other, one full turn a minute.
    loadingRotationSpriteOne->Rotate(turn);
    loadingRotationSpriteTwo->Rotate(-turn);
}

void LoadWebGame::ShowActivity(bool shown) {
    for (const auto& part : {loadingLabel, loadingRotationSpriteOne, loadingRotationSpriteTwo}) part->SetActive(shown);
}

void LoadWebGame::CoverScreen() {
    DrawingSettings::DetectDimensions();
    Vec2 size = kBackgroundSize * DrawingSettings::WidthMultiplier;
    // Both sides take the same multiplier, so the picture keeps its proportions. The width decides
    // unless the picture would then be lower than the screen.
    if (size.y < Screen::Size().y) size = kBackgroundSize * DrawingSettings::HeightMultiplier;
    backgroundTexture->SetLocalScale(Vec3(size, 1));
}

Routine LoadWebGame::Load() {
    co_await GameData::waitForPoint25Seconds;
    // The tween runs alongside this routine. Its length comes from the very wait that follows, so
    // the bar starts as the growth is due to end, even if that constant changes.
    DWUtility::TweenScaleEaseInOut(LoaderParent, GameData::waitForPoint75Seconds.seconds, Vec3(1));
    co_await GameData::waitForPoint75Seconds;
    co_await FillLoadingBar(kBarSeconds);
    ShowActivity(true);
    // Set before the load is started, so that it is in force from the beginning.
    Scene::SetBackgroundLoadingPriority(Scene::LoadPriority::Low);
    const std::shared_ptr<SceneLoad> load = Scene::LoadInBackground("Demo");
    while (load->progress < 1) co_await GameData::waitForEndOfFrame;
}

Routine LoadWebGame::FillLoadingBar(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before the bar is drawn, so the last pass can overshoot; 6.01 of 6 seconds
        // is clamped to 1.
        elapsed += Clock::DeltaTime();
        loadingBar->fillAmount = Clamp01(elapsed / duration);
        co_await GameData::waitForEndOfFrame;
    }
    // Also fills the bar for a duration of 0 or less, when the loop never runs.
    loadingBar->fillAmount = 1;
}
