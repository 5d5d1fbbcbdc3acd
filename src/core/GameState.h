#pragma once

/// What the game as a whole is doing. Only MainMenu, Playing, Pause and Death are ever entered.
enum class GameState {
    MainMenu,
    MenuStatistics,
    MenuOptions,
    MenuStore,
    MenuCharacterSelect,
    MenuMoreCoins,
    Playing,
    Pause,
    Death,
};
