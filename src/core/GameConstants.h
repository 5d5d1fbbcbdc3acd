#pragma once

#include <string>

/// The tuning of the run. Lengths are world units and times are seconds; the run speed is in cells a second. It lies in
/// the foundation, so that the game's record of the run and the editor's test run take their values from here.
struct GameConstants {
    GameConstants() = delete;

    static std::string VersionNumber() { return "1.0.0"; }
    static constexpr bool UsingGems() { return true; }

    // Track
    static constexpr float CellSpacing = 39.95f;
    /// The metres that a cell counts as.
    static constexpr int DistancePerTile = 25;
    /// Between the middles of two lanes.
    static constexpr float TiltRange = 1.5f;
    /// Obstacles are shown from this far ahead.
    static constexpr float ObstacleSpawnDistance = 200;
    /// A glider or a boost clears the obstacles this near.
    static constexpr float ObstacleRemoveAfterDropDistance = 100;

    // Speed
    /// The run's starting and least speed: a new run, a reset, and the least of the editor's test speeds.
    static constexpr float MinSpeed = 0.375f;
    /// Reached after TimeTillMaxSpeed of running; also the most of the editor's test speeds.
    static constexpr float MaxSpeed = 0.6f;
    static constexpr float TimeTillMaxSpeed = 120;
    /// Where the runner waits for a run; it never stands further back.
    static constexpr float StartPosZ = 8.8f;

    // Moves. Lane changes are in units a second at the least speed.
    static constexpr float TiltSpeed = 6;
    static constexpr float GrindTiltSpeed = 13.440001f;
    static constexpr float FlyTiltSpeed = 2.6999998f;
    static constexpr float PlayerJumpForce = 3.84f;
    /// How much faster than the clock a jump plays out.
    static constexpr float JumpSpeedMod = 1.6f;
    static constexpr float NormalJumpGravity = -7.38f;
    /// 0 while the tutorial holds the runner in the air.
    static inline float PlayerJumpGravity = NormalJumpGravity;
    static inline float PlayerFallGravity = -5.4f;
    static constexpr float SlideMultiplier = 1.63f;
    /// How long a jump asked for in the air stays wanted.
    static constexpr float ActionMaxTimeAllowed = 0.4f;

    // Power-ups
    static constexpr float MinTimeBetweenPowerups = 9;
    /// After this long without one, the next power-up point is sure to be filled.
    static constexpr float TimeBeforePowerupSpawn = 25;
    static constexpr float HelmetLength = 25;
    static constexpr float MinMysteryBoxChance = 0;
    static constexpr float MaxMysteryBoxChance = 30;
    static constexpr float TimeTillMaxMysteryBox = 600;

    // Coins. An arc's length is a factor, and its offsets are the parts of the curve left bare.
    static constexpr float CoinPickupDistance = 1;
    static constexpr float CoinPickupDistanceY = 1;
    static constexpr float MagnetDistance = 10;
    static constexpr float RingCheckDistance = 0.45f;
    static constexpr float RingCheckDistanceY = 0.65f;
    static constexpr float RingCheckDistanceZ = 1.8f;
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveLengthSpring = 2.5f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    /// An arc's length at a run speed of 1, before its factor: about the length of a jump.
    static constexpr float CoinArcLengthPerSpeed = 25;
    /// Of the spread of an arc's coins (most less least), the part added to the least: this at MinSpeed, growing by
    /// CoinArcSharePerSpeed for each cell a second above it, so 1.1 at MaxSpeed. The factor is about 1 / 0.225.
    static constexpr float CoinArcLeastShare = 0.1f;
    static constexpr float CoinArcSharePerSpeed = 4.444444f;

    // Camera. A damping is the part of the way covered in a second.
    static constexpr float CameraNormalDistance = 4;
    static constexpr float CameraChaseDistance = 6;
    static constexpr float CameraEndDamping = 5;
    static constexpr float CameraDistanceEndDamping = 6;
    static constexpr float CameraTargetOffsetForward = -0.4f;
    static constexpr float CameraTargetOffsetUp = 1.66f;
    static constexpr float CameraSlideDuck = -1;
    static constexpr float CameraSlideDamping = 5;
    static constexpr float CameraPipeDuck = -1.315f;
    static constexpr float CameraPipeDamping = 8;
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraXLevelDamping = 8;

    // Menus
    /// Coins for each star of a mission that is skipped.
    static constexpr int PricePerMissionStar = 2500;
};
