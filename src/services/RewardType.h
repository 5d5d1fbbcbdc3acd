#pragma once

/// What a rewarded video pays. The `Event` members name the prizes of the events ladder, which pays them itself.
enum class RewardType {
    none,
    basicCoins,
    basicGem,
    basicBounus,
    basicRez,
    doubleCoins,
    houseUpgrade,
    DeathCoins,
    DailyGems,
    BasicChest,
    hoverboardFree,
    SpinWheel,
    ScoreBoost,
    SuperBoost,
    Character,
    MainMenuReward,
    EventCoins,
    EventGems,
    EventHoverboard,
    EventBoost,
    EventChest,
    EventHoverboardSkin,
    EventCharacterSkin,
};
