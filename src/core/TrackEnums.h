#pragma once

// The vocabulary of the track that the shared state and the sounds need too. Level files and saved records name the
// members, so their spellings are fixed.

/// An environment; also the index into the run controller's list of environments.
enum class enCellTheme { City, Suburbs, Park, Subway, Future, WildWest, Islands, Arctic };

/// The stretch of an environment that the track is in.
enum class enCellSubTheme { InnerCity, OuterCity, Subway, Tunnel, Park, Tutorial, Tutorial2, QuickTutorial };

/// The kind of a tile, which decides its model.
enum class enCellType { StartTile, RunA, RunB, RunC, RunD, AreaTransition, TutorialEnd, Home, Resurect };

/// The way the track runs through a cell. North is +z, East is +x.
enum class enCellDir { North, East, West, South, NorthSouth, EastWest, None };

enum class PowerUpType {
    CoinMultiplier,
    Magnet,
    ScoreMultiplier,
    DailyTaskLetter,
    Random,
    MonthlyCollectable,
    MysteryBox,
    DoubleJump,
    Helmet,
    ChristmasPresent,
    Fly,
    ChestCard,
    Boost,
    EventToken,
};

/// The environment that a portal leads to.
enum class PortalType { City, Future, WildWest, Island, Arctic };

/// What an obstacle sounds like when the runner hits it.
enum class ObstacleHitSound { DEFAULT, HIT_BUS, HIT_WOOD, HIT_SIGN };

/// What an obstacle sounds like while it stands or drives on the track; DEFAULT is silence.
enum class ObstacleIdleSound { DEFAULT, BUS_STATIONARY, BUS_MOVING };
