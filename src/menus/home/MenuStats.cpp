/*
 * Fills the page of lifetime statistics. Show copies the saved counters into the text fields in
 * three steps, totals, visits and character rows, and nothing refreshes them while the page stays
 * open. The other methods leave the page, and they differ in what they do to the menu stack: some
 * close an overlay or pop the page, one goes straight to the main menu, and two pop it before
 * opening another screen.
 */
#include "menus/home/MenuStats.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/chests/MenuChests.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "track/environments/ZubboRunEnvironment.h"

using Numbers::Grouped;

REGISTER_COMPONENT(MenuStats);

namespace {

// A locked environment shows the word instead of its count, which tells it apart from one that is
// open but was never visited and shows a zero count. The environment is used without a null test,
// so the theme passed in must have one.
std::string VisitsIfUnlocked(enCellTheme theme, int visits) {
    return csNurlaRun::Instance->EnvironmentOf(theme)->isUnlocked ? Grouped(visits) : "Locked";
}

}  // namespace

// Describes one entry of characterRows, so that each row brings its own texts and portrait.
void MenuStats::CharacterRow::Describe(Schema& schema) {
    FIELD(row);
    FIELD(name);
    FIELD(runs);
    FIELD(portrait);
}

void MenuStats::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Back);
    FIELD(WordHunt);
    FIELD(chests);
    FIELD(Stats);
    FIELD(highScoreText);
    FIELD(totalDistanceRanText);
    FIELD(furthestRunText);
    FIELD(totalNumberOfRunsText);
    FIELD(mostCoinsCollectedText);
    FIELD(totalCoinsCollectedText);
    FIELD(numberofPlaysText);
    FIELD(cityVisits);
    FIELD(suburbVisits);
    FIELD(parkVisits);
    FIELD(subwayVisits);
    FIELD(futureVisits);
    FIELD(westVisits);
    FIELD(arcticVisits);
    FIELD(islandsVisits);
    FIELD(characterRows);
    FIELD(portraitFolder);
    OPERATION(BackButtonOnClick);
}

void MenuStats::BeforeFirstFrame() {
    // This button goes to the main menu through ReturnToMenu; BackButtonOnClick, which Describe
    // offers as an operation, goes back one step instead.
    Back->onClick.Add(this, &MenuStats::ReturnToMenu);
    WordHunt->onClick.Add(this, &MenuStats::WordHuntOnClick);
    chests->onClick.Add(this, &MenuStats::ChestsBtnClick);
}

void MenuStats::Show() {
    IMenu::Show();
    NMenuManager::Manager->topBarManager->UpdateTopBar(TopBarPosition::Stats);
    // The page's own tab is disabled, since pressing it would lead to where the player already is.
    Stats->interactable = false;
    ShowTotals();
    ShowVisits();
    ShowCharacters();
}

void MenuStats::ShowTotals() {
    highScoreText->text = Grouped(GameData::BestScore);
    totalDistanceRanText->text = Grouped(PlayerData::TotalDistance()) + "m";
    furthestRunText->text = Grouped(PlayerData::FurthestDistance()) + "m";
    totalNumberOfRunsText->text = Grouped(PlayerData::RunsDone());
    mostCoinsCollectedText->text = Grouped(PlayerData::MostCoins());
    totalCoinsCollectedText->text = Grouped(PlayerData::TotalCoins());
    numberofPlaysText->text = Grouped(PlayerData::NumTimesPlayed());
}

// City, suburbs, park and subway show their counts without a lock test; the other four go through
// VisitsIfUnlocked.
void MenuStats::ShowVisits() {
    cityVisits->text = Grouped(PlayerData::TimesVisitedCity());
    suburbVisits->text = Grouped(PlayerData::TimesVisitedSuburbs());
    parkVisits->text = Grouped(PlayerData::TimesVisitedPark());
    subwayVisits->text = Grouped(PlayerData::TimesVisitedSubway());
    futureVisits->text = VisitsIfUnlocked(enCellTheme::Future, PlayerData::TimesVisitedFuture());
    westVisits->text = VisitsIfUnlocked(enCellTheme::WildWest, PlayerData::TimesVisitedWest());
    arcticVisits->text = VisitsIfUnlocked(enCellTheme::Arctic, PlayerData::TimesVisitedArctic());
    islandsVisits->text = VisitsIfUnlocked(enCellTheme::Islands, PlayerData::TimesVisitedIsland());
}

void MenuStats::ShowCharacters() {
    const KelvoCharaceBikeManager& registry = *csNurlaRun::Instance->m_GamePlayer->CharacterBikeManager;
    // The rows set the limit: with 10 rows and 8 characters the last two rows are hidden, while
    // characters beyond the last row are not listed.
    for (int id = 0; id < std::ssize(characterRows); ++id) {
        const CharacterRow& row = characterRows[id];
        const CharacterData* character = registry.GetCharacterData(id);
        Menus::SetShown(row.row, character != nullptr);
        // The row is already hidden at this point, and the lines below would read through a null
        // pointer.
        if (!character) continue;
        row.name->text = character->Name;
        // The run counters are numbered from 1 but the ids from 0, so the row with id 0 reads
        // counter 1.
        row.runs->text = Grouped(PlayerData::TimesRanChar(id + 1));
        // The file is named after the model and not after the name shown to the player. No
        // separator is inserted, so the folder must end with one: "portraits/" and "runner_a" give
        // "portraits/runner_a.png".
        row.portrait->SetSprite(portraitFolder + registry.GetCharacter(id)->Name + ".png");
    }
}

// An open overlay uses up the press; only without one does the page itself go back.
void MenuStats::OnBackButtonPressed() {
    if (!NMenuManager::Manager->CloseOverlay()) IMenu::OnBackButtonPressed();
}

// Follows the same rule as the device's back button, but pops the page directly instead of going
// through IMenu.
void MenuStats::BackButtonOnClick() {
    if (!NMenuManager::Manager->CloseOverlay()) NMenuManager::Manager->PopMenu();
}

void MenuStats::ReturnToMenu() {
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuStats::WordHuntOnClick() {
    // The page is popped before the next one opens, so that leaving the daily tasks does not lead
    // back to the statistics.
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void MenuStats::ChestsBtnClick() {
    // As in WordHuntOnClick, this page leaves the stack first; the chests window is then opened on
    // the chest menu itself and not through a manager call.
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->m_ChestMenu->OpenChestsWindow();
}
