#pragma once

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "platform/storage/Preferences.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "support/LaunchTest.h"
#include "track/level/DWTile.h"
#include "track/level/QNSegmentManager.h"
#include "track/stCell.h"

/// The whole game for a player who is past the tutorial, on a track that the test lays itself.
class RunTest : public LaunchTest {
protected:
    RunTest() {
        for (const char* answered : {"HasPlayed", "HasSetAge", "hasPickedConsent", "FirstDeath"})
            Preferences::SetInt(answered, 1);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetAskedToRate(1);
    }

    static csNurlaRun& World() { return *csNurlaRun::Instance; }
    static GamePlayer& Runner() { return *GamePlayer::m_GamePlayer; }

    /// Launches the game and runs, on empty track, until the runner is moving.
    void StartRun() {
        Launch();
        NMenuManager::Manager->PlayGame();
        Lay(std::make_shared<DWTile>());
        Wait(1.1f);
    }

    /// Makes the tile the runner's next but one, with empty track around it, and gives its cell.
    static std::shared_ptr<stCell> Lay(const std::shared_ptr<DWTile>& tile) {
        auto segment = std::make_shared<QNSegment>();
        segment->Definitions = {tile, DWTile::StraightEmpty, DWTile::StraightEmpty};
        Offer({.InnerCitySegments = {segment}});
        World().DestroyAndCreate();
        Offer({});
        return World().m_cells.at(2);
    }
    static std::shared_ptr<stCell> Lay(DWTile tile) { return Lay(std::make_shared<DWTile>(std::move(tile))); }

    /// Lays a transition cell as the runner's next but one, in the sub-theme.
    static std::shared_ptr<stCell> LayExit(enCellSubTheme subTheme) {
        GameData::CurrentSubTheme = subTheme;
        auto segment = std::make_shared<QNSegment>();
        segment->Definitions = {std::make_shared<DWTile>(DWTile{.Type = enCellType::AreaTransition})};
        Offer({.InnerCitySegments = {segment}, .TunnelSegments = {segment}});
        World().DestroyAndCreate();
        Offer({});
        return World().m_cells.at(2);
    }

    static void Offer(SegmentLists segments) {
        QNSegmentManager::Segments = std::move(segments);
        QNSegmentManager::HasSortedLists = false;
    }

    /// Runs until the runner has left the cell, or has died.
    void RunThrough(const stCell& cell) {
        const float end = cell.CellPosition.z + 21;
        while (GameData::PlayerPosition.z < end && Runner().currentPlayerState != PlayerState::Dead) Step();
    }
};
