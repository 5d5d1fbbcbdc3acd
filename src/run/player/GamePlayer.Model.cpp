// The runner's scene objects: the character, its hoverboard and its props.

#include "run/player/GamePlayer.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "metagame/characters/CharacterData.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "progression/Mission.h"
#include "run/OptionalObject.h"
#include "run/animation/PlayerAnimation.h"
#include "run/camera/GameCamera.h"
#include "run/camera/csSmoothFollow.h"
#include "run/csNurlaRun.h"
#include "run/player/PlayerMovement.h"
#include "run/player/PlayerPowerups.h"
#include "run/props/BoostHelicopter.h"
#include "run/props/HelmetControllerFootballer.h"
#include "run/props/JetpackController.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"

namespace {

const Vec3 kStandingPlace(0, 0.02f, GameConstants::StartPosZ);
constexpr float kMenuScale = 1.7f;
/// The runner's progress through the home cell when a run begins.
constexpr float kStartingProgress = 0.7f;
constexpr float kRidingHeight = 0.1f;
/// Where the camera glides to at the start of a run.
const Vec3 kCameraStart(0, 2.65f, 5.1f);
const Vec3 kCameraStartAngles(14.03624f, 0, 0);

SceneObject* CopyOf(const SceneObject* prefab, Vec3 position = Vec3(0), Quat rotation = Quat()) {
    // A prefab that is not set gives null, which the callers pass on to helpers that accept an
    // unset object.
    return prefab ? &Scene::Instantiate(*prefab, position, rotation) : nullptr;
}

/// A model that has to be loaded takes the place of the others of its kind. None when it cannot be.
SceneObject* CopyOfModel(KelvoCharacterAssetData* record, const std::function<void()>& dropOthers) {
    if (!record) return nullptr;
    if (!record->IsLoaded()) {
        dropOthers();
        record->Load();
    }
    return CopyOf(record->ObjectData());
}

SceneObject* PortalAnimObject() {
    const MenuPlay* hud = NMenuManager::Manager->m_MenuPlay;
    return hud ? hud->portalAnim.Get() : nullptr;
}

}  // namespace

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    KelvoCharaceBikeManager& registry = *CharacterBikeManager;
    // Comes before the selected character and hoverboard are read, so that both reads see the
    // selection it leaves.
    registry.RepairSelection();
    DetachPortalAnim();
    SwitchIfSet(m_PlayerObject, false);
    Scene::Destroy(m_PlayerObject.Get());

    m_PlayerObject =
        CopyOfModel(registry.GetCharacter(PlayerData::CharacterSelected()), [&] { registry.ClearCharacters(); });
    PlayerTransform = m_PlayerObject;
    if (!m_PlayerObject) return;
    if (auto* clips = m_PlayerObject->Get<Animation>()) clips->Play(fmt::format("Idle_Inter{}", Random::Range(1, 5)));
    m_PlayerObject->SetPosition(kStandingPlace);
    m_PlayerObject->SetLocalScale(Vec3(kMenuScale));

    m_PlayerHoverBoard =
        CopyOfModel(registry.GetHoverboard(PlayerData::BikeSelected()), [&] { registry.ClearHoverboards(); });
    SwitchIfSet(m_PlayerHoverBoard, false);
    AttachIfSet(m_PlayerHoverBoard, PlayerTransform);

    if (auto* holder = m_PlayerObject->Get<HelmetControllerFootballer>())
        SwitchIfSet(holder->OptionalItemToDisable, false);
    if (fromMenu) m_PlayerObject->SetEulerAngles({0, 90, 0});
    AttachPortalAnim();
}

void GamePlayer::AttachPortalAnim() {
    SceneObject* effect = PortalAnimObject();
    if (!effect) return;
    AttachIfSet(effect, PlayerTransform, {0, 0.5f, 5});
    // The effect moves from parent to parent, so its rotation and scale are made neutral again at
    // each attachment.
    effect->SetRotation(Quat());
    effect->SetLocalScale(Vec3(1));
}

/// It belongs to the scene, and must not be destroyed with the model.
void GamePlayer::DetachPortalAnim() {
    SceneObject* effect = PortalAnimObject();
    if (!effect) return;
    effect->SetActive(false);
    effect->SetParent(&Object());
}

// Builds the runner for a run in an order that matters: what is left of the last one goes first,
// then come the model and its props, and only then the animation, power-ups and camera, which are
// handed those objects.
void GamePlayer::CreatePlayer() {
    CleanupPlayerObjects();
    if (boostHelicopter) boostHelicopter->OnStart();
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
    ResetGameValues();
    CreateCharacterModel(false);
    // CreateCharacterModel leaves the model at the menu's scale of 1.7, while a run is played at
    // 1.
    m_PlayerObject->SetLocalScale(Vec3(1));

    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected();
    GameData::BikeUsedOnRun = PlayerData::BikeSelected();
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected();
    GameData::RevivesToUse = CharacterBikeManager->SelectedCharacterData().freeRevives;
    // The run starts in the oldest cell of the chain, so the track has to stand before this is
    // called; on an empty chain the access throws.
    GameData::PlayerCurrentCell = nurlaRunClass->m_cells.at(0);
    GameData::PlayerTimer = kStartingProgress;
    GameData::PlayerPosition = kStandingPlace;
    m_PlayerDirection = enCellDir::North;
    // Until this is set, KillPlayer and the resurrection calls do nothing.
    m_RunIsUnderWay = true;

    // Sets the rocket, the shadow and the two controllers. The animation and the power-ups take
    // theirs from these members just below, so they must come after it.
    CreateProps();
    playerAnim = std::make_unique<PlayerAnimation>(*m_PlayerObject, m_PlayerHoverBoard, m_PlayerDeathRocket,
                                                   GrindSparkParticles, SmokeParticles);
    playerPowerups->Start(helmetController, jetpackController, MultiplierParticles);

    // The camera jumps to the menu's pose first, so that the glide set up below starts from there.
    nurlaRunClass->ApplyInstantCameraTransform(CutsceneCameraTransform::ZR2_MAINMENU, false);
    gameCamera->CreateNewCameraTarget(*PlayerTransform);
    m_CameraSmoothFollow->SetNewTarget(gameCamera->cameraTran);
    m_CameraSmoothFollow->SetLerp(kCameraStart, kCameraStartAngles);
}

void GamePlayer::CreateProps() {
    m_PlayerDeathRocket = CopyOf(PlayerDeathRocketPrefab);
    m_PlayerDeathRocketAudio = m_PlayerDeathRocket ? m_PlayerDeathRocket->Get<AudioSource>() : nullptr;
    // A new copy of the rocket does not know the sound setting, so it is applied each time one is
    // made.
    MuteRocket(AudioManager::SFXMuted);
    // The member with the prefix is this run's copy, and the one without it is the template.
    m_HillSpeedParticlesObject = CopyOf(HillSpeedParticlesObject);
    for (SceneObject* prop : {m_PlayerDeathRocket.Get(), m_HillSpeedParticlesObject.Get()}) {
        SwitchIfSet(prop, false);
        AttachIfSet(prop, PlayerTransform);
    }

    // The shadow is made far away on all three axes, so that it does not show up at the origin
    // before it is placed.
    m_PlayerShadow = CopyOf(ShadowPrefab, Vec3(-10000));
    if (m_PlayerShadow) shadowScale = m_PlayerShadow->LocalScale();

    // The controllers are components of the model. They are looked up again for each new one, and
    // stay null for a character that has none.
    helmetController = m_PlayerObject->Get<HelmetController>();
    if (helmetController) {
        const Quat upright = FromEuler(-90, 0, 0);
        // Only the first helmet of the list is used; an empty list hands Setup a null one.
        const SceneObject* helmet = PlayerHelmetPrefabs.empty() ? nullptr : PlayerHelmetPrefabs.front().Get();
        helmetController->Setup(CopyOf(helmet, Vec3(0), upright), CopyOf(MagnetHelmetPrefab, Vec3(0), upright));
    }
    jetpackController = m_PlayerObject->Get<JetpackController>();
    if (jetpackController) jetpackController->Setup();
}

// Runs when a run finishes and again before the next runner is built, so the objects may already
// be gone and most steps check for that.
void GamePlayer::CleanupPlayerObjects() {
    DetachPortalAnim();
    // The controller sits on the model, so it has to clean up before the model is recycled below.
    if (jetpackController) jetpackController->Cleanup();
    if (gameCamera) gameCamera->Cleanup();
    m_CameraSmoothFollow->StopLerp();
    m_CameraSmoothFollow->target = nullptr;
    for (Ref<SceneObject>* object : {&m_PlayerShadow, &m_PlayerObject, &m_PlayerHoverBoard}) {
        SwitchIfSet(*object, false);
        // The member is emptied as its object is handed over, so that it does not go on pointing
        // at a recycled object.
        PoolingManager::Recycle(std::exchange(*object, nullptr).Get());
    }
    PlayerTransform = nullptr;
    for (const auto& effect :
         {PowerupParticles, PunchThroughLightning, SlideParticles, GrindSparkParticles, StumbleParticles}) {
        SwitchIfSet(effect, false);
    }
}

void GamePlayer::MuteRocket(bool mute) {
    if (m_PlayerDeathRocketAudio) m_PlayerDeathRocketAudio->SetEnabled(!mute);
}

void GamePlayer::SetupHoverboardHolder() {
    Analytics::LogEvent("Boost", "Used", "Hoverboard");
    SetupGlider();
}

void GamePlayer::SetupGlider() {
    if (!boardHolder) boardHolder = &Scene::Create("Board holder");
    boardHolder->SetParentKeepingLocal(PlayerTransform);
    boardHolder->SetLocalPosition(Vec3(0));
    // The list is copied because giving a part a new parent changes the children being walked.
    for (SceneObject* part : std::vector(PlayerTransform->Children())) {
        if (part != boardHolder) part->SetParentKeepingLocal(boardHolder);
    }
    boardHolder->SetLocalPosition(Axis::Up * kRidingHeight);
    playerAnim->StartHoverboard();
}

// Starts the cooldown and lowers the figure again, but leaves the parts under the holder. Without
// a holder active in the scene it does nothing, so no cooldown begins.
void GamePlayer::HideHoverboard() {
    if (!boardHolder || !boardHolder->IsActiveInScene()) return;
    cooldownActive = true;
    currentBoardCDTime = HoverboardCoolDown;
    boardHolder->SetLocalPosition(Vec3(0));
    playerAnim->StopHoverboard();
}

void GamePlayer::CheckWhichCharacterUsed() {
    constexpr std::array kMissionOfCharacter{MissionType::RideAsMax, MissionType::RideAsZuzi, MissionType::RideAsJosh,
                                             MissionType::RideAsAmy};
    const auto id = static_cast<std::size_t>(GameData::CharacterUsedOnRun);
    // The ids 0 to 3 pick a mission by their place in the table. An id of 4 or more gives no
    // progress, nor does a negative one, which the cast turns into a huge number.
    if (id < kMissionOfCharacter.size()) Mission::AddProgressToMissions(kMissionOfCharacter[id], 1);
}
