#pragma once

#include <array>
#include <memory>
#include <vector>

#include "menus/IMenu.h"
#include "progression/Leaderboards.h"
#include "progression/PlayerEntry.h"

class MVCollectableRun;
class MVCollectableUI;

/// The week's boards in six leagues, with a countdown to their reset, and the friends' board. The collect tab does
/// nothing.
class MenuLeaderboard : public IMenu {
public:
    /// One league's part of the weekly tab.
    struct League {
        void Describe(Schema& schema);

        Ref<SceneObject> Parent;  ///< Of its rows.
        Ref<SceneObject> Empty;   ///< Shown while it has none.
        Ref<ui::Text> Best;       ///< The unranked have none.
    };

    void Describe(Schema& schema) override;
    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void OpenTopRunOnClick();
    void OpenHighscoresOnClick();
    void OpenCollectOnClick() {}
    void GetResultOnClick();
    void FacebookConnect();

    /// Builds the rows, once for each opening of the tab, when the board has come.
    void SetUpWeeklyPage();
    /// The same for the friends' board.
    void SetUpFriendsHighscoresPage();
    void CheckTimeBeforeReset();
    void ClearWeekly();
    void ClearFriendsBoard();
    void ClearCollect();

    Ref<ui::Button> Back, TopRun, Highscores, HighscoresConnect;
    Ref<SceneObject> TopRunPanel, HighscoresPanel;
    Ref<SceneObject> FriendsParent;  ///< Of the friends' rows.
    Ref<SceneObject> FriendsEmpty;   ///< Shown while the friends' board has no row.
    /// The screen may leave these out.
    Ref<ui::Button> GetResult, Collect;
    Ref<SceneObject> CollectPanel;
    Ref<ui::Text> DeathScreenTimeBeforeReset;

    std::shared_ptr<Texture> SelectedBttn, UnselectedBttn;
    std::array<League, PlayerEntry::LeagueCount> Leagues;  ///< By PlayerEntry::PlayerRank.
    Ref<PlayerEntry> LeaderboardEntry;                     ///< The template of a row.
    Ref<ui::Text> TimeBeforeReset;
    Ref<SceneObject> Connecting;
    std::vector<Ref<MVCollectableRun>> CollectablePlayers;

    std::vector<Ref<PlayerEntry>> WeeklyLeaderBoardEntries, FriendsLeaderBoardEntries;
    std::vector<Ref<MVCollectableUI>> CollectEntries;

private:
    void BeforeFirstFrame() override;
    void OpenTab(bool weekly);
    void AddWeeklyRow(const Morvanix::Leaderboards::WeeklyScore& score);
    PlayerEntry& AddRow(const Morvanix::Leaderboards::Score& score, SceneObject& parent, PlayerEntry::PlayerRank rank,
                        bool isOdd, bool isFriends);

    bool openedWeekly = false;
    bool openedFriends = false;
};
