#pragma once

#include <string_view>

/// Opens the store for the house adverts.
struct DWHouseAdInterface {
    /// An empty package id opens nothing.
    static void OpenStorePage(std::string_view packageId);
    static void OpenHouseAdUrl(std::string_view packageId, std::string_view fromSlotId);
    static void OpenMoreGamesPage();
};
