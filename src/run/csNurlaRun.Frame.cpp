// The run world's frame, and what the menus ask of the camera and the obstacles.

#include "run/csNurlaRun.h"

#include <ranges>

#include "core/EditorTestRun.h"
#include "core/GameData.h"
#include "platform/base/Clock.h"
#include "platform/config/RemoteConfig.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"
#include "platform/text/Strings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Tween.h"
#include "run/player/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/adverts/MorvanixAdManager.h"
#include "track/coins/GameCoinManager.h"
#include "track/level/QNSegmentManager.h"
#include "track/obstacles/QNTrashDumperManager.h"
#include "track/stCell.h"

namespace {

// The usual offset, up by 1.25 and back by 3. The lowered one has no pull back at all, so going
// under a ceiling also brings the camera closer.
const Vec3 kPulledBackOffset(0, 1.25f, -3);
const Vec3 kLoweredOffset(0, -0.5f, 0);
/// The part of the way that the offset covers in a frame, however long that is.
constexpr float kOffsetEasing = 0.1f;

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [text](std::string_view part) { return Strings::Contains(text, part); });
}

// Looks at the current tile and the one after it, so the camera starts to sink a cell before a
// tunnel or subway. The current tile is matched against more names than the next. Without a next
// cell, or with a definition missing on either, the answer is no.
bool IsUnderLowCeiling(const stCell* cell) {
    const std::shared_ptr<stCell> next = cell ? cell->GetNextCell() : nullptr;
    if (!next || !cell->TileDefinition || !next->TileDefinition) return false;
    return ContainsAny(cell->TileName(), {"Tunnel", "Arctic: Inner 7", "Transition", "Subway", "Future: Park"}) ||
           cell->TileName() == "Resurect" || ContainsAny(next->TileName(), {"Tunnel", "Subway", "Future: Park"});
}

float CanvasUnitsPerPixel() {
    // On a canvas 1280 units high and a screen of 2560 pixels, one pixel is 0.5 units.
    return csNurlaRun::Instance->UICanvas->Size().y / static_cast<float>(Screen::Height());
}

void PoseCamera(const CutsceneCameraTransform& pose) {
    SceneObject& camera = Camera::Main()->Object();
    // A tween still running from ApplyCameraTransform would carry the camera away from this pose
    // again, so both kinds are stopped first.
    ui::StopTween(camera, ui::TweenKind::Position);
    ui::StopTween(camera, ui::TweenKind::Rotation);
    camera.SetPosition(pose.CamPosition);
    camera.SetEulerAngles(pose.CamRotation);
}

}  // namespace

// The camera offset and the segment manager are updated in every game state; what follows the
// state test belongs to a run. A pause holds back UpdateRun, but not the clearing for the glider
// or the making of new cells.
void csNurlaRun::EveryFrame() {
    if (EditorTestRun::IsInTestingMode && Input::KeyPressed(Key::Equals)) EditorTestRun::ReturnToEditor();
    if (m_GamePlayer->currentPlayerState == PlayerState::Flying && GameData::GameState == GameState::Playing) {
        constexpr int kCellsWithFlyingCoins = 3;
        std::shared_ptr<stCell> cell = GameData::PlayerCurrentCell;
        // Covers the runner's cell and the two after it, and stops early where the track ends.
        for (int i = 0; cell && i < kCellsWithFlyingCoins; ++i, cell = cell->GetNextCell()) {
            m_GamePlayer->CheckFlyingCoins(m_GamePlayer->PlayerTransform->Position(), cell.get());
        }
    }
    UpdateCameraOffset();
    QNSegmentManager::Update();
    // The component's flag overwrites the global one each frame, so a lasting change has to be
    // made to the component's.
    GameData::IsInvincible = IsInvincible;
    if (GameData::GameState != GameState::Playing) return;

    if (m_GamePlayer->currentPlayerState == PlayerState::Flying) ClearGroundAheadOfGlider();
    if (!GameData::IsPaused) UpdateRun();
    // Comes after UpdateRun, whose walk over m_cells is finished by then, so cells can be added
    // without disturbing it.
    CreateNewCellsIfNeeded(false);
}

void csNurlaRun::UpdateRun() {
    const float seconds = Clock::DeltaTime();
    timeSincePowerupSpawned += seconds;
    m_CoinManager->OnUpdate();
    m_GamePlayer->OnUpdate();
    // Counting stops once the limit is passed: with a limit of 30 the value rests just above 30
    // until a token sets it to 0. The portal wait works the same way, while the power-up wait
    // above has no limit.
    if (eventSpawnTime <= eventSpawnTimeMax) eventSpawnTime += seconds;
    if (portalTransitionTime <= portalTransitionTimeMax) portalTransitionTime += seconds;
    for (const auto& cell : m_cells) cell->OnUpdate();
    QNTrashDumperManager::OnUpdate();
}

// Obstacles are cleared from the cells that find themselves near, whereas coins go from one cell,
// the second ahead of the runner's.
void csNurlaRun::ClearGroundAheadOfGlider() {
    RemoveNearbyObstacles();
    if (const auto ahead = GameData::PlayerCurrentCell->GetCellAfterNext()) ahead->RemoveCoins();
}

int csNurlaRun::CameraPerspective() {
    return RemoteConfig::GetInt("CameraPerspective");
}

// Leaves the offset untouched on a scaffold, during the revive block and for a camera perspective
// other than 1. Outside a run the camera eases to the pulled back place.
void csNurlaRun::UpdateCameraOffset() {
    if (m_GamePlayer->onScaffold || reviveCameraBlock || CameraPerspective() != 1) return;
    const bool lowered =
        GameData::GameState == GameState::Playing && IsUnderLowCeiling(GameData::PlayerCurrentCell.get());
    // Each frame covers a tenth of what is left: from a height of 1.25 towards -0.5 the first step
    // leads to 1.075, and the steps keep shrinking.
    CameraPosOffset = Lerp(CameraPosOffset, lowered ? kLoweredOffset : kPulledBackOffset, kOffsetEasing);
}

// Scales the pulled back offset: 1 eases to the whole of it, 0.5 to (0, 0.625, -1.5) and 0 to
// none. It moves the same value as UpdateCameraOffset, so the two pull against each other in
// frames where both run.
void csNurlaRun::EaseCameraOffset(float pulledBack) {
    if (CameraPerspective() == 1)
        CameraPosOffset = Lerp(CameraPosOffset, kPulledBackOffset * pulledBack, kOffsetEasing);
}

void csNurlaRun::ApplyCameraTransform(const CutsceneCameraTransform& pose, float seconds) {
    SceneObject& camera = Camera::Main()->Object();
    ui::TweenPosition(camera, seconds, pose.CamPosition, ui::Ease::Out);
    ui::TweenRotation(camera, seconds, FromEuler(pose.CamRotation), ui::Ease::Out);
}

// Sets the pose at once, or hands it to LateCameraMove for the end of the frame. The field of view
// is set on the immediate path.
void csNurlaRun::ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool useCoroutine) {
    if (useCoroutine) {
        StartRoutine(LateCameraMove(pose));
        return;
    }
    PoseCamera(pose);
    Camera::Main()->fieldOfView = pose.CamFOV;
}

// The pose is taken by value because the routine resumes after the caller has returned, when a
// reference could be dangling.
Routine csNurlaRun::LateCameraMove(CutsceneCameraTransform pose) {
    co_await GameData::waitForEndOfFrame;
    PoseCamera(pose);
}

float csNurlaRun::BannerHeight() {
    return CanvasUnitsPerPixel() * PluginInterface::AdsInstance()->Banner().GetBannerHeight();
}

// Padding is given in pixels and added only to a visible banner. At 0.5 units per pixel, a banner
// of 100 pixels with a padding of 10 gives 55 units; no banner gives 0.
float csNurlaRun::PaddedBannerHeight() {
    const float height = BannerHeight();
    return height > 0 ? height + bannerPadding * CanvasUnitsPerPixel() : 0;
}

// Takes fractions of the screen: on 1000 by 2000 pixels, (0.1, 0.5, 0.8, 0.25) becomes a place of
// (100, 1000) and a size of 800 by 500.
Rectangle csNurlaRun::screenRect(float tx, float ty, float tw, float th) {
    const Vec2 screen = Screen::Size();
    return {screen.x * tx, screen.y * ty, screen.x * tw, screen.y * th};
}

// Maps linearly without clamping: from 0..10 to 0..100, a value of 12 gives 120. The two ends of
// the source range must differ, as their distance is the divisor.
float csNurlaRun::ConvertRange(float fromStart, float fromEnd, float toStart, float toEnd, float value) {
    return (value - fromStart) * ((toEnd - toStart) / (fromEnd - fromStart)) + toStart;
}

void csNurlaRun::StopObstacleSounds() {
    for (const auto& cell : m_cells) cell->StopSounds();
}

void csNurlaRun::StopObstacleMovement() {
    for (const auto& cell : m_cells) cell->StopMovement();
}

void csNurlaRun::MuteObstacles(bool mute) {
    for (const auto& cell : m_cells) cell->Mute(mute);
}

void csNurlaRun::PauseObstacleAudio(bool paused) {
    for (const auto& cell : m_cells) cell->Pause(paused);
}

void csNurlaRun::RemoveNearbyObstacles() {
    for (const auto& cell : m_cells | std::views::reverse) cell->RemoveObstaclesIfNear();
}

void csNurlaRun::RemoveNearbyObstacles(int distance) {
    for (const auto& cell : m_cells | std::views::reverse) cell->RemoveObstaclesIfNear(distance);
}

// Returns what the first cell in list order reports as hit, or null when none of them is.
SceneObject* csNurlaRun::CheckIfCollides(Vec3 point) const {
    for (const auto& cell : m_cells) {
        if (SceneObject* holder = cell->CheckIfCollideWithAnObstacle(point)) return holder;
    }
    return nullptr;
}
