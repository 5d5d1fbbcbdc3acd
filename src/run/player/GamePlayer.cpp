// The runner's frame: its speed, and its way along the cell.

#include "run/player/GamePlayer.h"

#include "core/AudioManager.h"
#include "core/EditorTestRun.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "platform/animation/Animation.h"
#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/SubSteps.h"
#include "run/animation/PlayerAnimation.h"
#include "run/camera/GameCamera.h"
#include "run/camera/csSmoothFollow.h"
#include "run/csNurlaRun.h"
#include "run/input/InputManager.h"
#include "run/player/PlayerMovement.h"
#include "run/player/PlayerPowerups.h"
#include "run/props/BoostHelicopter.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "services/rating/RateMeMenu.h"
#include "track/coins/GameCoinManager.h"
#include "track/stCell.h"

REGISTER_COMPONENT(GamePlayer);

namespace {

using C = GameConstants;

/// Metres from which the starting boosts are no longer on offer.
constexpr int kStartingStretch = 30;
// Applied at once, while the other boosts are eased in.
constexpr float kFlightSpeedFactor = 2.5f;
// An aim more than a speed: starting from 1, a step of 0.02 seconds brings the factor only to 1 +
// 24 * 0.006, or 1.144.
constexpr float kBoostSpeedFactor = 25;
/// The part of the way to its aim that a boost's speed factor covers in a second.
constexpr float kBoostEasing = 0.3f;
// Takes the place of the base speed, so the rocket's pace does not depend on how long the run has
// lasted.
constexpr float kRocketBaseSpeed = 0.4f;
constexpr float kTopGrindSpeed = 0.55f;
// Divides the progress while a stumble lasts: a speed of 0.52 carries the runner on as 0.4 would.
constexpr float kStumbleDrag = 1.3f;
// A speed of 1 is one cell per second, since `PlayerTimer` grows by 1 over a cell.
constexpr float kPointsPerCell = 100;
constexpr float kSecondsBeforeMysteryBoxes = 25;

}  // namespace

GamePlayer::GamePlayer() = default;
GamePlayer::~GamePlayer() = default;

void GamePlayer::Describe(Schema& schema) {
    FIELD(CharacterBikeManager);
    FIELD(boostHelicopter);
    FIELD(RateMe);
    FIELD(PlayerDeathRocketPrefab);
    FIELD(ShadowPrefab);
    FIELD(PlayerHelmetPrefabs);
    FIELD(MagnetHelmetPrefab);
    FIELD(HillSpeedParticlesObject);
    FIELD(CollectablePopParticle);
    FIELD(ChestCardToSpawn);
    FIELD(PowerupParticles);
    FIELD(PunchThroughLightning);
    FIELD(StarExplosion);
    FIELD(SplashParticleEffect);
    FIELD(SlideParticles);
    FIELD(TunnelBoostExplosion);
    FIELD(StumbleParticles);
    FIELD(CoinParticles);
    FIELD(GrindSparkParticles);
    FIELD(PunchParticles);
    FIELD(DeathParticles);
    FIELD(SmokeParticles);
    FIELD(MultiplierParticles);
    FIELD(ClearingSmoke);
    FIELD(GlideCloud);
    FIELD(SplashParticles);
    FIELD(MagnetPowerupGlowColor);
    FIELD(CoinPowerupGlowColor);
    FIELD(ScorePowerupGlowColor);
    FIELD(zOffset);
    OPERATION(AddExperience);
}

PlayerState GamePlayer::GamePlayerPlayerState() {
    // Running is the answer while there is no runner, so callers need not check for one.
    return m_GamePlayer ? m_GamePlayer->currentPlayerState : PlayerState::Running;
}

void GamePlayer::WhenCreated() {
    nurlaRunClass = Scene::FindComponent<csNurlaRun>();
    CoinManager = Scene::FindComponent<GameCoinManager>();
    m_InputManager = Scene::FindComponent<InputManager>();
    // A runner created later replaces this one as the answer to GamePlayerPlayerState.
    m_GamePlayer = this;
}

void GamePlayer::BeforeFirstFrame() {
    // The main camera must carry this component: OnUpdate uses it without a test.
    m_CameraSmoothFollow = Camera::Main()->Object().Get<csSmoothFollow>();
    // These handlers need `m_InputManager`, which WhenCreated has looked up.
    m_InputManager->TouchSwipe.Subscribe(this, [this](auto&, auto direction) { OnSwipeReceived(direction); });
    m_InputManager->TouchTap.Subscribe(this, [this](auto&, auto&) { OnTapReceived(); });
    m_InputManager->TouchDoubleTap.Subscribe(this, [this](auto&, auto&) { OnDoubleTap(); });
    nurlaRunClass->EaseCameraOffset(1);
    // Starts the camera's sideways easing from where the runner is, so that it does not slide in
    // from elsewhere.
    lerpCameraX = Position.x;
}

void GamePlayer::OnUpdate() {
    csSmoothFollow& follow = *m_CameraSmoothFollow;
    if (GameData::DistanceThisRun >= kStartingStretch) {
        NMenuManager::Manager->OnHideStartingConsumables();
        follow.rotationDamping = C::CameraEndDamping;
    }
    follow.distanceDamping = C::CameraDistanceEndDamping;

    UpdatePlayer();
    // Published once the runner has moved, because PlaceEffects and others read it below.
    GameData::PlayerPosition = m_PlayerObject->Position();
    PlaceEffects();
    follow.TargetDistance = currentPlayerState == PlayerState::Dead ? C::CameraChaseDistance : C::CameraNormalDistance;
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    CheckScaffold();
    CheckRoof();
    NMenuManager::Manager->UpdateGliderDisplay(currentPlayerState, gliderTimeRemaining);
    UpdateBoostEffects();
    UpdateHoverboardCooldown();
}

void GamePlayer::UpdatePlayer() {
    CountPlayTime(IsOnGround());
    MenuPlay& hud = *NMenuManager::Manager->m_MenuPlay;
    if (currentPlayerState == PlayerState::Running && !hud.Panel->IsActive()) hud.Show();
    // Behind the resurrection menu the runner neither moves nor collides, and a dead one does not
    // sink.
    if (m_IsInResurrectionMenu) return;
    if (!GameData::InCutscene) GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);

    if (currentPlayerState != PlayerState::Dead) {
        Mission::UpdateCurrentTile();
        // The frame is cut into sub-steps, and speed, position, camera and side probes advance
        // together in each. Collisions, animation speeds and the tutorial follow once per frame.
        ForEachSubStep(Clock::DeltaTime(), [this](float step) { IterativeUpdate(step); });
        if (inPipe) {
            // The runner stays in the pipe only if both its last probe point and its present place
            // lie inside the box.
            if (previousPlayerPos) CheckInPipe(*previousPlayerPos);
            CheckInPipe(PlayerTransform->Position());
        }
        UpdateCollisions();
        playerAnim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
        UpdateTutorial();
        UpdateStumble();
        UpdateResurrectionTimers();
    }
    // Tested again and not as an else, because a collision above may have killed the runner in
    // this very frame.
    if (currentPlayerState == PlayerState::Dead) SettleOnGround();
}

void GamePlayer::CountPlayTime(bool onGround) {
    const float seconds = Clock::DeltaTime();
    if (currentPlayerState == PlayerState::Grinding) PlayerData::SetGrindingTime(PlayerData::GrindingTime() + seconds);
    const bool running = currentPlayerState == PlayerState::Running || currentPlayerState == PlayerState::SuperBoost;
    // Play time starts to count only after the player's first death.
    if (running && PlayerData::TimesDied() >= 1) {
        globalTimePlayed += seconds;
        if (DailyTaskManager::SpawningLetters) dailyLetterTimePlayed += seconds;
    }
    if (!onGround) {
        timeInAir += seconds;
        Achievements::AddProgressToSpecificAchievements(Achievements::AirTimePosition, seconds);
    }
}

/// The ground is sought a step back, clear of whatever the runner hit. A body that lies lower, as in water, stays.
void GamePlayer::SettleOnGround() {
    constexpr float kSinkSpeed = 3;
    Vec3 place = PlayerTransform->Position();
    // Starts above the body, so that ground level with it or slightly higher is still found.
    const Vec3 origin(place.x, place.y + kGroundProbeLift, Position.z - 1);
    const std::optional<RayHit> ground = Physics::Raycast(origin, -Axis::Up, kProbeLength, m_BreakableLayerMask);
    // Where the ray finds nothing, height 0 serves as the ground.
    const float floor = ground ? ground->point.y : 0;
    if (place.y <= floor) return;
    // Sinks at a steady pace and stops exactly on the floor: a frame of 0.02 seconds lowers the
    // body by at most 0.06.
    place.y = std::max(place.y - kSinkSpeed * Clock::DeltaTime(), floor);
    PlayerTransform->SetPosition(place);
}

void GamePlayer::IterativeUpdate(float step) {
    // Comes first, since it moves `PlayerTimer` on and UpdatePosition derives the runner's place
    // from that. In a cutscene the timer is left alone.
    if (!GameData::InCutscene) UpdateRunSpeed(step);
    // Drops queued actions that have waited too long, before the runner is moved.
    std::erase_if(m_ActionQueue, [](const QueueableAction& action) {
        return Clock::GameTime() - action.TimeOfArrival > C::ActionMaxTimeAllowed;
    });
    UpdatePosition(step);
    nurlaRunClass->ResetBackToOrigin();
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve(step);
    } else {
        SwitchIfSet(GrindSparkParticles, false);
    }
}

void GamePlayer::UpdateRunSpeed(float step) {
    // Runs made before the tutorial is finished do not add to this time, so their base speed does
    // not climb.
    if (PlayerData::CompletedTutorial()) timeRunning += step;
    // The base speed alone, without boosts, grinding or the tutorial's halts.
    GameData::PlayerSpawnSpeed = BaseSpeed();
    // The climb starts from the minimum chance after kSecondsBeforeMysteryBoxes and reaches the
    // maximum TimeTillMaxMysteryBox seconds later.
    GameData::MysteryBoxChance = Lerp(C::MinMysteryBoxChance, C::MaxMysteryBoxChance,
                                      (timeRunning - kSecondsBeforeMysteryBoxes) / C::TimeTillMaxMysteryBox);
    const float speed = SpeedForState(GameData::PlayerSpawnSpeed, step) * tutorialMult;
    GameData::PlayerRunSpeed = speed;
    // The speed is still published for a dead runner, but neither progress nor score is added.
    if (currentPlayerState == PlayerState::Dead) return;

    // At a speed of 0.5, a step of 0.02 seconds adds 0.01 of a cell and one point. A stumble slows
    // the progress but not the score.
    GameData::PlayerTimer += PlayerUpdateTimeMultiplier * step * (m_Stumble > 0 ? speed / kStumbleDrag : speed);
    // The multiplier adds points by the second; it does not multiply those for distance.
    const int multiplier = GameData::ScoreMultiplier();
    // With `multiBoost` at 60, a multiplier of 2 is worth two extra points a second; a multiplier
    // of 1 is worth none.
    const float bonusPerSecond = multiplier == 1 ? 0 : multiBoost * static_cast<float>(multiplier) / 60;
    GameData::AddScoreToRun(step * (kPointsPerCell * speed + bonusPerSecond));
}

float GamePlayer::BaseSpeed() const {
    if (EditorTestRun::IsInTestingMode) {
        EditorTestRun::UpdateGrid();
        return EditorTestRun::TestingSpeed;
    }
    // Clamped, so the speed stays at its maximum once TimeTillMaxSpeed has passed.
    return std::lerp(C::MinSpeed, C::MaxSpeed, Clamp01(timeRunning / C::TimeTillMaxSpeed));
}

/// Also steers `boostMult` and the effects of speed.
float GamePlayer::SpeedForState(float baseSpeed, float step) {
    // Stores the eased factor as well as returning it, so that each sub-step goes on from the
    // last.
    const auto easeBoostTo = [&](float aim) { return boostMult = Lerp(boostMult, aim, kBoostEasing * step); };
    switch (currentPlayerState) {
        case PlayerState::Flying: EndFlightBeforeTunnel(); return baseSpeed * (boostMult = kFlightSpeedFactor);
        case PlayerState::SuperBoost:
            SwitchIfSet(m_HillSpeedParticlesObject, true);
            // Near the end of the boost the aim drops to 1, so the runner eases back towards its
            // normal speed before the state changes.
            return baseSpeed * easeBoostTo(GameData::SuperBoostTime < kSuperBoostWindDown ? 1 : helicopterSpeed);
        case PlayerState::DeathRocket:
            SwitchIfSet(m_HillSpeedParticlesObject, false);
            return kRocketBaseSpeed * easeBoostTo(rocketSpeed);
        default: break;
    }
    // Tested before grinding, so a boosted runner on a rail is not held to kTopGrindSpeed.
    if (TunnelBoost || GameData::IsBoosting) {
        SwitchIfSet(m_HillSpeedParticlesObject, true);
        SwitchIfSet(PunchThroughLightning, true);
        return baseSpeed * easeBoostTo(kBoostSpeedFactor);
    }
    if (currentPlayerState == PlayerState::Grinding) return std::min(baseSpeed, kTopGrindSpeed);
    // Ends a boost at once. Without this the next one would start from whatever factor was left
    // over.
    boostMult = 1;
    SwitchIfSet(m_HillSpeedParticlesObject, false);
    return baseSpeed;
}

/// On the centre line, at the height of the ground.
Vec3 GamePlayer::PositionOnTrack() {
    const Vec3 middle = GameData::PlayerCurrentCell->CellPosition;
    // The cell's position is its middle, so a timer of 0 is the near edge and 1 the far one; 0.25
    // lies a quarter of a cell before the middle. The runner is not placed behind StartPosZ.
    return {middle.x, 0, std::max(middle.z + (GameData::PlayerTimer - 0.5f) * C::CellSpacing, C::StartPosZ)};
}

void GamePlayer::UpdatePosition(float step) {
    Position = PositionOnTrack();
    const Quat pitch = FromEuler(playerMovement->xRot, 0, 0);
    // Receives the runner itself and may move `Position` away from the centre line, so the
    // transform is set only afterwards.
    playerMovement->UpdatePlayerMovement(step, *this, *playerAnim, playerAnim->CharacterClips());
    PlayerTransform->SetPosition(Position);
    PlayerTransform->SetRotation(pitch);

    // The camera follows the centre line, and UpdateLeanCamera alone moves it sideways. Left in,
    // the runner's own offset would be added to that.
    Position.x = 0;
    gameCamera->UpdatePosition(Position, FromEuler(nurlaRunClass->CameraRotOffset), step, *this, *m_CameraSmoothFollow);
    UpdateLeanCamera(step);
    if (GameData::IsSuperBoosting) StartSuperBoost();
    if (SmokeParticles) SmokeParticles->Object().SetPosition({0, 1, Position.z - 1.8f});
}

void GamePlayer::UpdateLeanCamera(float step) {
    // Applied twice: the camera goes about four fifths of the way into the runner's lane.
    constexpr float kLean = 0.9f;
    // For a runner at 1.5 this eases towards 1.35, and the next line then moves the camera by up
    // to 1.215.
    lerpCameraX = Lerp(lerpCameraX, playerMovement->m_tilt * kLean, step * C::CameraXLevelDamping);
    // Relies on `gameCamera->UpdatePosition` having just run, since this adds to the place where
    // that left the camera.
    gameCamera->Translate(Axis::Right * lerpCameraX * kLean);
    // Probes only the side the runner is moving to, and only until CheckWall clears the flag.
    if (checkSides) m_MovingLeft ? CheckLeft(m_PlayerObject->Position()) : CheckRight(m_PlayerObject->Position());
    PlaceShadow();
}

void GamePlayer::PlaceShadow() {
    if (!m_PlayerShadow) return;
    constexpr float kRange = 100;
    constexpr float kAboveGround = 0.01f;
    const Vec3 feet = PlayerTransform->Position();
    const auto ground = Physics::Raycast(feet + Axis::Up * kGroundProbeLift, -Axis::Up, kRange, m_ShadowCollisionMask);
    // Over a gap the shadow lies flat at height 0, with the size and tilt it last had.
    if (!ground) return m_PlayerShadow->SetPosition({feet.x, 0, feet.z});
    // Raised slightly so that it does not flicker against the surface.
    m_PlayerShadow->SetPosition(ground->point + Axis::Up * kAboveGround);
    // The ray starts kGroundProbeLift above the feet, so taking that off leaves the height over
    // the ground. On the ground the scale is exactly `shadowScale`; two units up it is three times
    // that.
    m_PlayerShadow->SetLocalScale(shadowScale * (ground->distance - kGroundProbeLift + 1));
    m_PlayerShadow->SetRotation(FromToRotation(Axis::Up, ground->normal));
}

void GamePlayer::PlaceEffects() {
    // Set by OnUpdate just before this call, so the effects do not trail a frame behind.
    const Vec3 feet = GameData::PlayerPosition;
    const Vec3 waist = feet + Vec3(0, 0.5f, 0);
    PlaceIfSet(PowerupParticles, waist + Vec3(0, 0, -0.5f));
    PlaceIfSet(PunchThroughLightning, waist);
    PlaceIfSet(StarExplosion, waist);
    PlaceIfSet(CoinParticles, waist);
    PlaceIfSet(StumbleParticles, waist + Axis::Forward);
    PlaceIfSet(SplashParticleEffect, feet);
    PlaceIfSet(SlideParticles, feet + Vec3(0, 0.1f, 0));
    PlaceIfSet(TunnelBoostExplosion, feet + Vec3(0, 1.5f, 1.5f));
}

void GamePlayer::UpdateBoostEffects() {
    const bool charging = (currentPlayerState == PlayerState::Running && GameData::IsBoosting) || TunnelBoost ||
                          currentPlayerState == PlayerState::Flying;
    SwitchIfSet(PunchThroughLightning, charging);
    // A boosting runner that is not in the Running state, on a rail for instance, loses the
    // lightning but keeps the sound.
    if (!charging && !GameData::IsBoosting) {
        AudioManager::Manager->StopSound(GameAudioController::Instance->SmashThroughBoostSFX);
    }
}

void GamePlayer::CheckState() {
    PlayerMovement& movement = *playerMovement;
    switch (currentPlayerState) {
        case PlayerState::Dead:
        case PlayerState::Grinding:
        case PlayerState::SuperBoost: break;
        case PlayerState::BoostHelicopter:
        case PlayerState::BoostHelicopterStart:
            // Zeroing the target below makes this animation play once for each attempt to leave
            // the centre. A target on the right means a move back to the left.
            if (movement.m_TargetTilt != 0) playerAnim->ChangeLane(movement.m_TargetTilt > 0, IsOnGround());
            movement.m_TargetTilt = 0;
            break;
        case PlayerState::Flying:
            // Waits until the climb is over, so that the rings are laid from the height at which
            // the runner flies.
            if (movement.m_PlayerJumpVelocity <= 0 && canGenerateFlyCoins) CreateCoinRings(false);
            break;
        case PlayerState::DeathRocket:
            if (playerAnim->m_playerAnimationState == PlayerAnimation::AnimationState::RIDE_DEATH_ROCKET &&
                !playerAnim->CharacterClips().IsPlaying(PlayerAnimation::END_DEATH_ROCKET) && timeInDeathRocket >= 2) {
                CreateCoinRings(true);
            }
            break;
        // Any state without a case of its own goes back to Running every frame, so a new state
        // that is meant to last needs one.
        default: currentPlayerState = PlayerState::Running;
    }
}

// Moves everything that holds a place in the world by the same amount, so that nothing appears to
// jump. A new member that stores a world position must be added here.
void GamePlayer::ShiftWithTrack(Vec3 shift) {
    const auto move = [shift](SceneObject* object) {
        if (object) object->SetPosition(object->Position() + shift);
    };
    Position += shift;
    move(PlayerTransform);
    move(m_PlayerShadow);
    move(gameCamera->cameraTran);
    for (SceneObject* card : TutorialCards) move(card);
    if (ClearingSmoke) ClearingSmoke->ShiftParticles(shift);
    // Without this the next probe would count the shift as part of the runner's stride and reach
    // much too far.
    if (previousPlayerPos) *previousPlayerPos += shift;
    if (m_PreviousPositionForCoinCalc) *m_PreviousPositionForCoinCalc += shift;
    GameData::PlayerPosition = PlayerTransform->Position();
}

void GamePlayer::EnterNewTrack() {
    // PositionOnTrack already answers for the new current cell, so the difference is how far the
    // runner has to move. Only z changes; lane and height are kept.
    ShiftWithTrack(Axis::Forward * (PositionOnTrack().z - PlayerTransform->Position().z));
    // The shifted points still describe a way along the old track, so they are dropped after all.
    ResetProbes();
    TunnelBoost = false;
    inPipe = false;
}

void GamePlayer::ResetGameValues() {
    // First, so that no waiting routine wakes up later and writes over the values reset below.
    StopAllRoutines();
    ResetPowerups();
    // Also restores what the tutorial changed outside the runner: the shared gravity and the names
    // of the tiles.
    ResetTutorial();
    ResetProbes();
    AudioManager::Manager->StopAll();
    boardHolder = nullptr;
    boostMult = 1;
    canSpring = canDoubleJump = true;
    dead = inPipe = jumping = checkSides = canJumpLand = false;
    timeRunning = timeInAir = lerpCameraX = 0;
    m_ActionQueue.clear();
    ResetPlayerHeight();
    Position = Vec3(0);
    currentPlayerState = PlayerState::Running;
    m_InputManager->ClearSwipeData();
    GameData::ResetData();
}

// The height is held by the runner, its movement and both camera objects, so all are cleared
// together. A leftover jump velocity could lift the runner again at the start of the next run.
void GamePlayer::ResetPlayerHeight() {
    Position.y = 0;
    playerMovement->m_PlayerJumpHeight = 0;
    playerMovement->m_PlayerJumpVelocity = 0;
    playerMovement->playerPosAtJump = Vec3(0);
    gameCamera->SetToHeight(0);
    m_CameraSmoothFollow->height = 0;
}
