/*
 * Shows the weekly and friends boards on two tabs, with a countdown to the next weekly reset.
 * Opening a tab destroys its rows, clears its `opened...` mark and starts a request. OnUpdate then
 * polls the client until its flag is up, builds the rows once and sets the mark so that later
 * frames do not build them again. Rows live in the scene, and the entry lists here remember which
 * ones to destroy.
 */
#include "progression/MenuLeaderboard.h"

#include "core/GameAudioController.h"
#include "core/helpers/MVHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuOptions.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "services/MVFacebookUser.h"
#include "services/rewards/MVCollectableRun.h"
#include "services/rewards/MVCollectableUI.h"

REGISTER_COMPONENT(MenuLeaderboard);

using Morvanix::Leaderboards;

namespace {

void DestroyRows(auto& rows) {
    for (const auto& row : rows) {
        // A row may already have gone from the scene, so its reference is tested before the object
        // is destroyed.
        if (row) Scene::Destroy(&row->Object());
    }
    rows.clear();
}

void ShowFriendsPhoto(PlayerEntry& row, const std::string& id) {
    const Morvanix::MVFacebookUser* user = csNurlaRun::Instance->GetFacebookUser();
    if (!user) return;
    for (const auto& known : user->Friends) {
        // Without a known friend of that id who has a photo, the row keeps the picture it was
        // created with.
        if (known.id == id && known.photo) row.ProfilePicture->sprite = known.photo;
    }
}

}  // namespace

void MenuLeaderboard::League::Describe(Schema& schema) {
    FIELD(Parent);
    FIELD(Empty);
    FIELD(Best);
}

void MenuLeaderboard::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Back);
    FIELD(TopRun);
    FIELD(Highscores);
    FIELD(HighscoresConnect);
    FIELD(TopRunPanel);
    FIELD(HighscoresPanel);
    FIELD(FriendsParent);
    FIELD(FriendsEmpty);
    FIELD(GetResult);
    FIELD(Collect);
    FIELD(CollectPanel);
    FIELD(DeathScreenTimeBeforeReset);
    FIELD(SelectedBttn);
    FIELD(UnselectedBttn);
    FIELD(Leagues);
    FIELD(LeaderboardEntry);
    FIELD(TimeBeforeReset);
    FIELD(Connecting);
    FIELD(CollectablePlayers);
}

void MenuLeaderboard::BeforeFirstFrame() {
    Back->onClick.Add(this, &MenuLeaderboard::OnBackButtonPressed);
    TopRun->onClick.Add(this, &MenuLeaderboard::OpenTopRunOnClick);
    Highscores->onClick.Add(this, &MenuLeaderboard::OpenHighscoresOnClick);
    // The controls tested here may be left unset in a scene; Back, TopRun and Highscores are used
    // without a test and must be set.
    if (HighscoresConnect) HighscoresConnect->onClick.Add(this, &MenuLeaderboard::FacebookConnect);
    if (GetResult) GetResult->onClick.Add(this, &MenuLeaderboard::GetResultOnClick);
    if (Collect) Collect->onClick.Add(this, &MenuLeaderboard::OpenCollectOnClick);
    for (const auto& run : CollectablePlayers) run->Start();
}

void MenuLeaderboard::Show() {
    // Showing the screen starts on the weekly tab with a new request, whichever tab was open
    // before.
    OpenTopRunOnClick();
    IMenu::Show();
}

void MenuLeaderboard::OnUpdate() {
    IMenu::OnUpdate();
    SetUpWeeklyPage();
    SetUpFriendsHighscoresPage();
    CheckTimeBeforeReset();
    const Leaderboards& client = *Leaderboards::Instance();
    // The connecting sign follows the visible tab, so a request still running for the hidden one
    // does not show.
    Connecting->SetActive(TopRunPanel->IsActive() ? client.IsFetchingWeekly() : client.IsFetchingFriends());
}

void MenuLeaderboard::OnBackButtonPressed() {
    // A press first closes an open overlay and leaves the screen itself alone; the next one
    // reaches the base menu. While the panel is hidden the test stops early, so CloseOverlay is
    // not called.
    if (Panel->IsActiveInScene() && !NMenuManager::Manager->CloseOverlay()) IMenu::OnBackButtonPressed();
}

void MenuLeaderboard::OpenTab(bool weekly) {
    GameAudioController::PlayMenuForward();
    for (const auto& [tab, chosen] : {std::pair(TopRun, weekly), std::pair(Highscores, !weekly)}) {
        tab->Object().GetInChildren<ui::Image>()->sprite = chosen ? SelectedBttn : UnselectedBttn;
        // The open tab cannot be pressed again, which would throw its rows away and restart the
        // request.
        tab->interactable = !chosen;
    }
    TopRunPanel->SetActive(weekly);
    HighscoresPanel->SetActive(!weekly);
    if (CollectPanel) CollectPanel->SetActive(false);
    Leaderboards::Instance()->LoadPlayerData();
}

void MenuLeaderboard::OpenTopRunOnClick() {
    OpenTab(true);
    // Lets SetUpWeeklyPage fill the tab once more; without this the rows destroyed below would not
    // come back.
    openedWeekly = false;
    ClearWeekly();
    Leaderboards::Instance()->GetWeeklyScores();
}

void MenuLeaderboard::OpenHighscoresOnClick() {
    OpenTab(false);
    openedFriends = false;
    ClearFriendsBoard();
    Leaderboards::Instance()->GetFriendsScores();
}

void MenuLeaderboard::GetResultOnClick() {
    GameAudioController::PlayMenuForward();
}

void MenuLeaderboard::FacebookConnect() {
    GameAudioController::PlayMenuForward();
    // Login is left to the settings menu. This method does not itself ask for the friends board
    // again.
    NMenuManager::Manager->m_MenuSettings->FacebookLoginOnClick();
}

void MenuLeaderboard::SetUpWeeklyPage() {
    // While the panel is not showing, the mark stays clear, so an answer that arrives then is
    // still built into rows when the panel is back.
    if (openedWeekly || !Leaderboards::Instance()->GotWeeklyScores || !IsPanelShowing()) return;
    openedWeekly = true;
    // The overall list is sorted by score, so rows reach their leagues in that order too, and
    // AddWeeklyRow does the dividing.
    for (const Leaderboards::WeeklyScore& score : Leaderboards::Instance()->OverallWeeklyScore) AddWeeklyRow(score);
}

void MenuLeaderboard::SetUpFriendsHighscoresPage() {
    if (openedFriends || !Leaderboards::Instance()->GotFriendsScores || !IsPanelShowing()) return;
    openedFriends = true;
    for (const Leaderboards::FriendsScore& score : Leaderboards::Instance()->FriendsScores) {
        // Taken from the count before the row is added, so the first row is number 0 and even.
        const bool isOdd = MVHelpers::IsOdd(static_cast<int>(FriendsLeaderBoardEntries.size()));
        FriendsLeaderBoardEntries.emplace_back(
            &AddRow(score, *FriendsParent, PlayerEntry::PlayerRank::Unranked, isOdd, true));
    }
    // Also runs for a board that came back without rows, and the notice then stays visible.
    FriendsEmpty->SetActive(FriendsLeaderBoardEntries.empty());
}

void MenuLeaderboard::AddWeeklyRow(const Leaderboards::WeeklyScore& score) {
    // The service counts its leagues up from the unranked, the screen down from diamond.
    const int rank = static_cast<int>(Leaderboards::MedalTypes::Diamond) - static_cast<int>(score.key);
    // Diamond is 5 - 5 = 0 and unranked is 5 - 0 = 5, so Leagues must be filled in the scene from
    // diamond down to unranked. PlayerRank is cast from the same number and needs the same order.
    const League& league = Leagues.at(rank);
    const bool isOdd = MVHelpers::IsOdd(static_cast<int>(WeeklyLeaderBoardEntries.size()));
    PlayerEntry& row = AddRow(score, *league.Parent, static_cast<PlayerEntry::PlayerRank>(rank), isOdd, false);
    WeeklyLeaderBoardEntries.emplace_back(&row);

    // Rows come highest first, so a league's first is its best.
    if (league.Best && league.Empty->IsActive()) league.Best->text = "BEST: " + row.PlayerScore->text;
    // Must come after the test above, where a visible notice means that the league has no row yet.
    // Hidden earlier, it would keep the best score from being written.
    league.Empty->SetActive(false);
}

PlayerEntry& MenuLeaderboard::AddRow(const Leaderboards::Score& score, SceneObject& parent,
                                     PlayerEntry::PlayerRank rank, bool isOdd, bool isFriends) {
    // The copy is placed under `parent`, which owns it in the scene; the caller has to keep the
    // returned row in its entry list, or a later clearing would miss it.
    PlayerEntry& row = *Scene::Instantiate(LeaderboardEntry->Object(), parent).Get<PlayerEntry>();
    row.rank = rank;
    row.IsOdd = isOdd;
    row.IsFriends = isFriends;
    row.SetUp();
    row.PlayerName->text = score.name;
    row.PlayerScore->text = Numbers::Shortest(score.score);
    if (score.who == Leaderboards::RelationshipTypes::CurrentUser) row.MarkAsCurrentUser();
    if (score.who == Leaderboards::RelationshipTypes::Friend) ShowFriendsPhoto(row, score.ID);
    return row;
}

void MenuLeaderboard::CheckTimeBeforeReset() {
    TimeBeforeReset->text = "Next starts soon!";
    // Time is 0 until a board has answered, and the general text above stays until then.
    // Afterwards 26 hours, 5 minutes and 9 seconds read "1 days | 2 hours | 5 mins | 9 secs".
    if (Leaderboards::Instance()->Time > 0) {
        const TimeSpan left = Leaderboards::Instance()->TimeUntilReset();
        TimeBeforeReset->text = fmt::format("{} days | {} hours | {} mins | {} secs", left.Days(), left.Hours(),
                                            left.Minutes(), left.Seconds());
    }
    // Copied from the label above, so both show the same countdown in a frame.
    if (DeathScreenTimeBeforeReset) DeathScreenTimeBeforeReset->text = TimeBeforeReset->text;
}

void MenuLeaderboard::ClearWeekly() {
    DestroyRows(WeeklyLeaderBoardEntries);
    for (const League& league : Leagues) {
        // Besides showing the notice, this lets the next first row of the league write its best
        // score again.
        league.Empty->SetActive(true);
        if (league.Best) league.Best->text.clear();
    }
}

void MenuLeaderboard::ClearFriendsBoard() {
    DestroyRows(FriendsLeaderBoardEntries);
    // Shown from the moment the tab is cleared, so it is also visible while the request runs.
    FriendsEmpty->SetActive(true);
}

void MenuLeaderboard::ClearCollect() {
    DestroyRows(CollectEntries);
}
