#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "run/input/Swipe.h"
#include "run/player/PlayerState.h"
#include "run/player/QueueableAction.h"
#include "track/level/LevelEnums.h"

class AudioSource;
class BoostHelicopter;
class Coin;
class GameCamera;
class GameCoinManager;
class HelmetController;
class InputManager;
class JetpackController;
class KelvoCharaceBikeManager;
class ParticleEffect;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class PowerUpObject;
class RateMeMenu;
class csNurlaRun;
class csSmoothFollow;
class stCell;
struct DWTile;

/// The runner. It always runs along +z, in the lanes at x = -1.5, 0 and 1.5, and knows the track only through rays.
/// `csNurlaRun` steps it; its body is split by concern into the GamePlayer.*.cpp files.
class GamePlayer : public Component {
public:
    // The collision layers of the track.
    static constexpr int UI_LAYER = 9;
    static constexpr int BREAKABLE_LAYER = 13;
    static constexpr int WALKABLE_LAYER = 14;
    static constexpr int SLIDABLE_LAYER = 15;
    static constexpr int SPRING_LAYER = 16;
    static constexpr int RAMP_LAYER = 17;
    static constexpr int GRIND_SIDE_LAYER = 18;
    static constexpr int GRIND_LAYER = 19;
    static constexpr int GRIND_TRIGGER_LAYER = 21;
    static constexpr int SLIDE_START_LAYER = 25;

    /// What the runner can stand on.
    static constexpr LayerMask m_BreakableLayerMask = ~(1u << BREAKABLE_LAYER);
    /// What it can run into, upright and sliding.
    static constexpr LayerMask m_ForwardCollisionMask =
        ~(1u << UI_LAYER | 1u << BREAKABLE_LAYER | 1u << WALKABLE_LAYER | 1u << RAMP_LAYER | 1u << GRIND_SIDE_LAYER |
          1u << SLIDE_START_LAYER);
    static constexpr LayerMask m_SlidingCollisionMask =
        ~(1u << UI_LAYER | 1u << BREAKABLE_LAYER | 1u << WALKABLE_LAYER | 1u << SLIDABLE_LAYER | 1u << SPRING_LAYER |
          1u << RAMP_LAYER | 1u << GRIND_SIDE_LAYER);
    static constexpr LayerMask m_SideCheckCollisionMask = ~(1u << GRIND_SIDE_LAYER);
    static constexpr LayerMask m_ShadowCollisionMask = ~(1u << GRIND_SIDE_LAYER);
    static constexpr LayerMask m_GrindCurveCheckCollisionMask = 1u << GRIND_LAYER;

    /// Rays that look for the ground start this far above the feet, so the runner steps up anything lower.
    static constexpr float kGroundProbeLift = 0.55f;
    static constexpr float kProbeLength = 1000;
    static constexpr int kCardsPerChest = 10;
    /// In its last seconds a super boost slows down, and jumps and slides are possible again.
    static constexpr float kSuperBoostWindDown = 2;

    static inline Ref<GamePlayer> m_GamePlayer;
    /// Running when there is no runner.
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    ~GamePlayer() override;
    void Describe(Schema& schema) override;

    /// The whole of the runner's frame.
    void OnUpdate();
    /// Takes the runner and its camera along when the track has been moved under them.
    void ShiftWithTrack(Vec3 shift);
    /// Puts the runner on its cell of a chain that has just replaced the old one.
    void EnterNewTrack();
    /// Passes through a portal into that environment.
    void TravelTo(enCellTheme theme);
    PlayerAnimation* getPlayerAnim() const { return playerAnim.get(); }
    PlayerMovement* getPlayerMovement() const { return playerMovement.get(); }
    SceneObject* GetPlayerObject() const { return m_PlayerObject; }
    void resetTime() { timeInAir = 0; }

    // The model

    void CreateCharacterModel(bool fromMenu);
    /// Builds the runner for a new run.
    void CreatePlayer();
    void CleanupPlayerObjects();
    void SetupHoverboardHolder();
    void SetupGlider();
    /// Steps off the hoverboard and starts its cool-down.
    void HideHoverboard();
    void MuteRocket(bool mute);

    // Moves

    void OnSwipeReceived(Swipe::SwipeDirection direction);
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    /// Also called in every sub-step spent standing.
    void OnJumpLanded(const RayHit& ground);
    void Stumble(bool left, bool playAnim);
    /// Which swipes the tutorial lets through.
    void SetGates(bool left, bool right, bool jump, bool slide);
    /// This and the next also refresh `onSlide`.
    bool IsOnGround();
    /// Whether the ground is of a kind that the runner sticks to as it falls away.
    bool ShouldInstaDrop();

    // Pick-ups and power-ups

    void CheckFlyingCoins(Vec3 point, stCell* cell);
    void ChestCardCollected();
    void ActivateHoverboard();
    bool ShieldIsOn() const;
    void OnTapReceived();
    void OnDoubleTap();
    /// Launches a glider flight, in place of any that is under way.
    void StartFlight();
    /// The top of the glider's rise, from which the flight is timed.
    void LevelOutFlight();

    // Death

    /// `forceDeath` abandons the run; `instantKill` is a hit that the shield cannot take.
    void KillPlayer(bool forceDeath, SceneObject* hitObject, bool instantKill);
    void OnMenuResurrect();
    /// Ends the run, banks it and shows the results. Only the first call of a run does anything.
    void SendToDeathMenu();
    void ResetPlayerData();
    void AddExperience(int amount);

    // Scene data

    Ref<KelvoCharaceBikeManager> CharacterBikeManager;
    Ref<BoostHelicopter> boostHelicopter;
    Ref<RateMeMenu> RateMe;
    /// Templates.
    Ref<SceneObject> PlayerDeathRocketPrefab, ShadowPrefab, MagnetHelmetPrefab, HillSpeedParticlesObject,
        CollectablePopParticle, ChestCardToSpawn;
    std::vector<Ref<SceneObject>> PlayerHelmetPrefabs;
    /// Effects that play when switched on.
    Ref<SceneObject> PowerupParticles, PunchThroughLightning, StarExplosion, SplashParticleEffect, SlideParticles,
        TunnelBoostExplosion, StumbleParticles, CoinParticles, GrindSparkParticles, PunchParticles, DeathParticles;
    Ref<ParticleEffect> SmokeParticles, MultiplierParticles;
    /// Puffs of dust where obstacles in sight are cleared away; its particles stay where they were made.
    Ref<ParticleEffect> ClearingSmoke;
    /// Held in front of the camera while it plays.
    Ref<ParticleEffect> GlideCloud;
    std::vector<Ref<ParticleEffect>> SplashParticles;
    Color MagnetPowerupGlowColor, CoinPowerupGlowColor, ScorePowerupGlowColor;
    /// How much further ahead than the first the later lines of flying coins lie.
    float zOffset = 0;
    float HoverboardCoolDown = 10;
    /// The speed factors that a super boost and the death rocket aim at.
    float helicopterSpeed = 15;
    float rocketSpeed = 10;
    /// Points a minute for each unit of the score multiplier.
    float multiBoost = 34;
    int OnSuperBoostEndScore = 2500;

    // Made anew for every run

    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerAnimation> playerAnim;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<GameCamera> gameCamera;
    /// Both are the character's model.
    Ref<SceneObject> m_PlayerObject, PlayerTransform;
    Ref<HelmetController> helmetController;
    Ref<JetpackController> jetpackController;

    // Motion

    PlayerState currentPlayerState = PlayerState::Dead;
    /// Worked out afresh in each sub-step; x is 0 between them, so read the model for the lane.
    Vec3 Position;
    enCellDir m_PlayerDirection = enCellDir::North;
    /// Seconds of this run outside the tutorial, by which the speed rises.
    float timeRunning = 0;
    /// The speed factor of a flight or a boost.
    float boostMult = 1;
    /// The runner's own time scale.
    float PlayerUpdateTimeMultiplier = 1;
    /// Falls from 1 to 0 after a stumble.
    float m_Stumble = 0;
    /// A lane change is under way, so walls to that side matter.
    bool checkSides = false;
    /// For half a second after a jump.
    bool jumping = false;
    /// High enough since the last landing for the next to be heard.
    bool canJumpLand = false;
    bool inPipe = false;
    bool onSlide = false;
    bool onScaffold = false;
    bool clippingRoof = false;
    /// On a rising rail.
    bool goingUp = false;
    /// Charging at a tunnel block.
    bool TunnelBoost = false;
    /// A double jump above this height in a tunnel is halved.
    float tunnelHeight = 0;

    // The tutorial

    bool canSwipeLeft = true, canSwipeRight = true, canJump = true, canSlide = true;
    float tutorialMult = 1;
    /// A taught move blanks its tile's name, which ends the stop. The HUD writes this back a little after
    /// `stoppedTime`, the progress through the cell at its last prompt.
    std::string oldCellName;
    float stoppedTime = 0;
    std::vector<Ref<SceneObject>> TutorialCards;

    // Pick-ups and power-ups

    /// The day's letter, while it lies on the track.
    std::shared_ptr<PowerUpObject> thisDailyLetter;
    /// Seconds of play towards the next chest card and the next letter.
    float globalTimePlayed = 0;
    float dailyLetterTimePlayed = 0;
    float gliderTimeRemaining = 0;
    bool canDoubleTap = true;
    bool cooldownActive = false;

    // Death

    /// A fatal hit is being dealt with, so others are ignored.
    bool dead = false;
    bool m_IsInResurrectionMenu = false;
    /// Deaths in a row within the first ten seconds.
    int timesDiedEarly = 0;

private:
    struct BlankedTile {
        std::shared_ptr<DWTile> tile;
        std::string name;
    };

    void WhenCreated() override;
    void BeforeFirstFrame() override;

    // GamePlayer.cpp
    void UpdatePlayer();
    void CountPlayTime(bool onGround);
    void SettleOnGround();
    void IterativeUpdate(float step);
    void UpdateRunSpeed(float step);
    float BaseSpeed() const;
    float SpeedForState(float baseSpeed, float step);
    void UpdatePosition(float step);
    void UpdateLeanCamera(float step);
    void PlaceShadow();
    void PlaceEffects();
    void UpdateBoostEffects();
    void CheckState();
    void ResetGameValues();
    void ResetPlayerHeight();
    static Vec3 PositionOnTrack();

    // GamePlayer.Model.cpp
    void CreateProps();
    void AttachPortalAnim();
    void DetachPortalAnim();
    void CheckWhichCharacterUsed();

    // GamePlayer.Moves.cpp
    void ChangeLane(bool left);
    void OnJump();
    void LandOn(const RayHit& ground);
    bool TakeBufferedJump();
    void BounceOffSpring();
    void Drown(const RayHit& water);
    void UpdateStumble();
    Routine StopJumping();
    Routine ResetSpring();

    // GamePlayer.Probes.cpp
    void CalculateForwardCollisionForPosition(Vec3 point);
    bool HitIsSquare(Vec3 point, Vec3 before, Vec3 lift, LayerMask mask) const;
    void CheckFrontRayTran(SceneObject& met, bool canHarm, bool hitBoth);
    bool ReactToSpecialCollider(SceneObject& met);
    void EnterPipe(const SceneObject& pipe);
    void StartTunnelBoost();
    void SmashTunnelBlock();
    void TakePortal(const SceneObject& portal);
    Routine PortalAnim();
    void CheckLeft(Vec3 position) { CheckWall(position, true); }
    void CheckRight(Vec3 position) { CheckWall(position, false); }
    void CheckWall(Vec3 position, bool left);
    void CheckGrindCurve(float step);
    bool CheckFutureGrind() const;
    void CheckInPipe(Vec3 point);
    void CheckScaffold();
    void CheckRoof();
    void ClearTrackAhead();
    /// Takes everything off the cell, with a puff of dust where each obstacle in sight stood.
    void ClearCell(stCell& cell);
    void PuffSmoke();
    void ResetProbes();

    // GamePlayer.Tutorial.cpp
    void UpdateTutorial();
    void UpdateFullTutorialSpeed(std::string_view tile, float progress);
    void FreezeInMidAir();
    void Unfreeze();
    void OpenOnlyGate(Swipe::SwipeDirection move);
    void UpdateTutorialGates();
    void OpenFullTutorialGate(std::string_view tile, float progress);
    void RecordTutorialStep(Swipe::SwipeDirection move);
    void BlankTileName();
    void LayTutorialCards(Vec3 first);
    void ResetTutorial();
    static void LogTutorialMilestone(std::string_view step);

    // GamePlayer.Pickups.cpp
    void UpdateCollisions();
    void UpdateCoins(Vec3 point);
    void CheckCoins(Vec3 point, stCell* cell);
    void CollectCoins(Vec3 point, std::vector<Ref<Coin>>& coins);
    void UpdateCoinRings(Vec3 point);
    void CheckCollectable(Vec3 point);
    void CheckDailyLetter(Vec3 point);
    bool CountChestCard(int chestKind);
    Routine ShowNewChestCollected();
    Routine DestroyOncePlayed(Ref<SceneObject> effect);
    static void ShowNewChestPanel(bool shown);
    void CreateCoinRings(bool fromDeathRocket);
    void SteerCoinTrail();
    void UpdateDistance();

    // GamePlayer.Powerups.cpp
    void LoseShield();
    bool HoverboardIsAllowed();
    void UpdateHoverboardCooldown();
    Routine OpenGlider();
    Routine StopFlying();
    void EndFlightBeforeTunnel();
    Routine StopFlyingNow();
    /// Hides the rebuilding of the track when a flight ends, as the runner drops through a cloud.
    Routine DropThroughCloud();
    void EndFlight(float seconds);
    void CancelFlight();
    void StartSuperBoost();
    Routine EndSuperBoost();
    void ResetPowerups();

    // GamePlayer.Death.cpp
    void AbsorbHit();
    void AbandonRun();
    void FinishRun();
    Routine PlayDeathAnimation();
    void OpenResurrectionPrompt();
    Routine WaitForResurrection();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    void SavePlayerData();
    static void SaveToPrefs();
    void ShowResults();

    Ref<csNurlaRun> nurlaRunClass;
    Ref<GameCoinManager> CoinManager;
    Ref<InputManager> m_InputManager;
    Ref<csSmoothFollow> m_CameraSmoothFollow;

    Ref<SceneObject> m_PlayerHoverBoard, m_PlayerDeathRocket, m_PlayerShadow, m_HillSpeedParticlesObject;
    Ref<AudioSource> m_PlayerDeathRocketAudio;
    /// Lifts the model's parts while they ride the hoverboard.
    Ref<SceneObject> boardHolder;
    Vec3 shadowScale{1};
    float lerpCameraX = 0;

    std::vector<QueueableAction> m_ActionQueue;
    bool m_HasTurned = false;
    bool m_MovingLeft = false;
    bool canDoubleJump = true;
    bool canSpring = true;
    float timeInAir = 0;
    /// Degrees of camera shake.
    float stumbleRot = 0;
    RoutineHandle m_SpringReset, m_Portal;

    /// Where the last forward probe and the last sweep were made; none after the runner was put somewhere else.
    std::optional<Vec3> previousPlayerPos, m_PreviousPositionForCoinCalc;
    Ref<Collider> pipeCollider;
    ObstacleAnimationType deathAnim = ObstacleAnimationType::DEFAULT;

    std::vector<BlankedTile> m_BlankedTiles;

    // The trail of flying coins: its step in the weaving pattern and its lateral place carry over between flights.
    bool canGenerateFlyCoins = false;
    bool firstCoins = false;
    float timeSinceLastCoin = 0;
    int thiscoinspawnindex = 0;
    float xPos = 0;

    RoutineHandle m_GliderOpening, m_Glide, m_AfterGlide, m_SuperBoost;
    float currentBoardCDTime = 0;
    float timeInDeathRocket = 0;
    bool m_RunIsUnderWay = false;
};
