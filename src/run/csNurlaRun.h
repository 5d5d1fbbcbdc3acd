#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "run/camera/CutsceneCameraTransform.h"

class DWManagedGameObject;
struct DWTile;
class GameCoinManager;
class GamePlayer;
class NurlaRunObstacles;
class UpgradeGO;
class ZubboRunEnvironment;
class ZubboRunHouses;
class stCell;
struct DWPowerupDefinition;
enum class QNObstacleType : int;
namespace ui {
class Canvas;
}
namespace Morvanix {
class MVFacebookUser;
}

/// The run world's controller. It boots the game scene, starts and ends runs, keeps the chain of track cells and fills
/// them, and steps everything that moves in a run: nothing there steps itself.
class csNurlaRun : public Component {
public:
    /// Templates of the pick-ups.
    struct Powerups {
        void Describe(Schema& schema);

        Ref<SceneObject> CoinMultiplierPrefab, DailyTaskLetter, MagnetPrefab, ScoreMultiplierPrefab, MonthlyCollectable,
            MysteryBox, DoubleJump, ChristmasPresent, Fly, Chest, Boost, eventToken;
    };

    /// Templates of the portal gates.
    struct EnvironmentPortals {
        void Describe(Schema& schema);

        Ref<SceneObject> city, future, wildWest, island, arctic;
    };

    struct MenuCameraTransforms {
        void Describe(Schema& schema);

        CutsceneCameraTransform MainMenu, Store, MoreCoins, Options, Costumes, Missions, Achievements;
    };

    // Values of `TUTORIAL_SELECTION`.
    static constexpr int kFullTutorial = 0;
    static constexpr int kSecondTutorial = 1;
    static constexpr int kQuickTutorial = 2;

    static inline Ref<csNurlaRun> Instance;

    void Describe(Schema& schema) override;

    // The life of a run

    /// Builds an environment's track from nothing and warms the pools.
    void InitialSetUp(ZubboRunEnvironment* enviro, NurlaRunObstacles* obs, enCellTheme theme);
    /// Starts a run on the track that stands.
    void StartNewGame();
    /// Starts a run on a new track.
    void RunAgain();
    /// Returns to the current house's street.
    void EndGame();
    void ResetData();
    /// Rebuilds the runner's model, at once or at the end of the frame.
    void CreateCharacter(bool fromCoroutine, bool fromMenu);
    bool CanAffordCurrentHouse() const;
    Morvanix::MVFacebookUser* GetFacebookUser() const { return FacebookUser; }
    /// None for a value that is no theme.
    ZubboRunEnvironment* EnvironmentOf(enCellTheme theme) const;

    // The camera and the screen

    /// In canvas units; 0 without a banner.
    static float BannerHeight();
    static float PaddedBannerHeight();
    void ApplyCameraTransform(const CutsceneCameraTransform& pose, float seconds = 0.5f);
    /// With `useCoroutine` it happens at the end of the frame and leaves the field of view alone.
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& pose, bool useCoroutine);
    /// The remote value that picks the camera's layout: 0 near, 1 pulled back.
    static int CameraPerspective();
    /// Moves `CameraPosOffset` a tenth of the way to that part of the pulled-back offset, in that layout only.
    void EaseCameraOffset(float pulledBack);
    /// From fractions of the screen.
    static Rectangle screenRect(float tx, float ty, float tw, float th);
    static float ConvertRange(float fromStart, float fromEnd, float toStart, float toEnd, float value);

    // Every obstacle at once

    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);
    /// Those within 100 units of the runner.
    void RemoveNearbyObstacles();
    /// Coins and power-ups too.
    void RemoveNearbyObstacles(int distance);
    /// The collider's object of an obstacle that holds the point.
    SceneObject* CheckIfCollides(Vec3 point) const;

    // The chain of cells

    void CreateCells(ZubboRunEnvironment* enviro, NurlaRunObstacles* obs, enCellTheme theme);
    /// Asks for tiles; then, when forced or when the runner is half way through its second cell, lays and fills cells.
    /// Only an unforced call releases the cells behind the runner.
    void CreateNewCellsIfNeeded(bool ForceCreate);
    void DestroyAllCells();
    void CreateResurrectionCells();
    /// Moves the run to another environment, as a portal does.
    void CreateTransition(enCellTheme newTheme);
    /// Replaces the cells that have no model yet.
    void ClearUninitilized();
    /// The same, a cell every 0.2 s.
    Routine ClearUninitilized(bool force);
    /// Keeps only the runner's cell, and goes on from it with an empty one.
    void DestroyAndCreate();
    void RecreateCells();
    void CreateSuperboostTiles() {}
    /// Far from the origin floats grow coarse, so the whole track and the runner are moved back to it.
    void ResetBackToOrigin();
    /// Makes it the environment whose sky, models and obstacles new cells take.
    void SetEnvironment(ZubboRunEnvironment& enviro);

    // What a cell is filled with

    bool CanSpawnEventToken() const;
    bool DailyLetterReadyToSpawn() const;
    bool ChestCardReadyToSpawn() const;
    bool EnvironmentIsUnlocked(PortalType type) const;
    bool PortalIsNotCurrentTheme(PortalType type) const;

    Ref<ui::Canvas> UICanvas;
    bool ShouldLoadData = true;
    bool IsInvincible = false;
    Powerups PowerupPrefabs;
    EnvironmentPortals portalPrefabs;
    Ref<GamePlayer> m_GamePlayer;
    Ref<GameCoinManager> m_CoinManager;
    Ref<Morvanix::MVFacebookUser> FacebookUser;
    Ref<SceneObject> AgePage, AgePage1, AgePage2, AgePage3;
    MenuCameraTransforms MenuCamTransforms;

    /// In carousel order.
    std::vector<Ref<ZubboRunHouses>> houses;
    int houseID = 0;
    Ref<ZubboRunHouses> currentHouse;
    /// The current house as it stands beside the track.
    Ref<UpgradeGO> upgradeObjectClone;

    /// In the order of `enCellTheme`.
    std::vector<Ref<ZubboRunEnvironment>> environments;
    Ref<ZubboRunEnvironment> environment;
    Ref<NurlaRunObstacles> Obstacles;
    /// Oldest first.
    std::vector<std::shared_ptr<stCell>> m_cells;

    /// 0 during the very first launch, until its first run.
    int hasPlayed = 0;
    int TUTORIAL_SELECTION = kFullTutorial;
    int MENU_TUTORIAL_SELECTION = 0;
    bool hasPickedAge = false;
    int PlayersAge = 0;

    Vec3 CameraPosOffset;
    /// Euler angles.
    Vec3 CameraRotOffset;
    /// Holds `CameraPosOffset` still around a resurrection.
    bool reviveCameraBlock = false;

    // Seconds of play since the last of each was placed, and the least between two. They run on from run to run.
    float timeSincePowerupSpawned = 0;
    float eventSpawnTime = 0;
    float eventSpawnTimeMax = 10;
    float portalTransitionTime = 0;
    float portalTransitionTimeMax = 120;
    /// The runner has gone far enough for the track to be moved back to the origin.
    bool updateNeeded = false;
    /// One is on the track, so no other is placed.
    bool SpawnedDailyLetter = false;
    bool SpawnedChestCard = false;

private:
    /// Screen pixels left free beside a banner.
    static constexpr float bannerPadding = 2;
    /// The cells behind the runner go once its own is at this place in the chain.
    static constexpr int CELL_POS_BEFORE_REMOVE = 1;
    static constexpr std::array randomPowerupsForSpawn{
        PowerUpType::CoinMultiplier, PowerUpType::Magnet, PowerUpType::ScoreMultiplier,
        PowerUpType::DoubleJump,     PowerUpType::Fly,    PowerUpType::Boost};

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

    void ReadFirstStartFlags();
    void ShowAgePageOrStartAdverts();
    void LoadHouseData();
    void OfferToRestoreHouseData();
    void SetUpHouses();
    void LoadPowerupLevels();
    Routine FetchRemoteConfig();
    Routine CreateChar(bool fromMenu);
    ZubboRunEnvironment* HomeEnvironment() const;
    void ChooseStartingSubTheme();
    void TearDownTrack();

    void UpdateRun();
    void UpdateCameraOffset();
    void ClearGroundAheadOfGlider();
    Routine LateCameraMove(CutsceneCameraTransform pose);

    /// The first cell takes the theme given; those after it take the current one.
    void StartChain(enCellType firstCell, enCellTheme theme);
    void RequestTiles();
    bool CreateNextCell(std::shared_ptr<stCell> previous);
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    template <class Predicate>
    void ReleaseCellsWhere(Predicate shouldGo);
    void ReleaseCell(std::ptrdiff_t index);

    void CreateObstacles(stCell& cell);
    std::shared_ptr<DWManagedGameObject> CreateMeshForObstacleType(QNObstacleType type);
    void CreateCoins(stCell& cell);
    void PlaceEventToken(stCell& cell, Vec3 position);
    SceneObject* PlacePowerup(stCell& cell, PowerUpType type, Vec3 position);
    void PlaceLetter(stCell& cell, Vec3 position);
    void InitializeTilePowerups(stCell& cell);
    void CreatePowerups(stCell& cell);
    std::optional<PowerUpType> ChoosePowerup(const DWPowerupDefinition& point);
    bool RegularPowerupIsDue(const DWPowerupDefinition& point);
    SceneObject* GetPowerupGameObject(PowerUpType type);
    static PowerUpType GetRandomPowerupIndexFromArray();
    void CreatePortals(stCell& cell);
    std::optional<PortalType> GetRandomPortalIndexFromArray() const;
    SceneObject* GetPortalGameObject(PortalType type) const;
    void CreateInitialObstacles();
    void CreatePowerups();

    /// Empty between turns of the queue of tiles into cells, each of which takes the queue whole.
    std::deque<std::shared_ptr<DWTile>> m_TakenTiles;
};
