/*
 * Runs the two tabs on which characters and hoverboards are browsed. Show puts both lists on the
 * stored selections and opens the characters' tab; from then on EveryFrame compares the centred
 * entry of the open tab's list with prevCharSelected or prevBikeSelected and calls MakeCharacter
 * or MakeBike when they differ. Those two fields hold what is on view, and bikesSelected decides
 * which list is followed. Lists count in positions and records in ids, which differ for
 * characters, so steps between the two go through CharacterAtPosition and PositionOfCharacter.
 */
#include "metagame/characters/MenuCharacterSelect.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/home/MenuMain2.h"
#include "menus/widgets/AdvancedScrollView.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "metagame/characters/HoverboardData.h"
#include "metagame/missions/MenuMissions.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "run/OptionalObject.h"
#include "run/props/KelvoCharaceBikeManager.h"

REGISTER_COMPONENT(MenuCharacterSelect);

namespace {

constexpr int kHouseCharacters = 5;
constexpr int kLastHouseCharacter = 16;
// Where the stat panel puts its button and the model, in canvas units.
constexpr float kStatsButtonOpenX = 43.5f;
constexpr float kStatsButtonClosedX = 307.5f;
constexpr float kExhibitAsideX = -135;

// Sets the index and moves the content in the same call, without a tween. Entry 3 is reached by
// shifting the content left by three item spacings.
void JumpTo(AdvancedScrollView& list, int position) {
    list.IndexSelected = position;
    const Vec3 place = list.Content->LocalPosition();
    list.Content->SetLocalPosition({-AdvancedScrollView::kItemSpacing * position, place.y, place.z});
}

// Position 0 hides the left arrow and position count - 1 the right one, so a list with a single
// entry shows neither.
void ShowArrows(ui::Button& left, ui::Button& right, int position, int count) {
    left.Object().SetActive(position > 0);
    right.Object().SetActive(position < count - 1);
}

// A null tab is skipped, so a tab button may be left unset.
void SetTabSprite(const ui::Button* tab, const TexturePtr& sprite) {
    if (tab) tab->Object().Get<ui::Image>()->sprite = sprite;
}

}  // namespace

void MenuCharacterSelect::CharacterSelectCharacterData::Describe(Schema& schema) {
    FIELD(CharacterId);
}

// An id without a record counts as not owned.
bool MenuCharacterSelect::CharacterSelectCharacterData::isCharacterOwned(int cid) const {
    CharacterData* record = CharacterData::GetDataForID(cid);
    return record && record->IsUnlocked();
}

void MenuCharacterSelect::CharacterSelectBikeData::Describe(Schema& schema) {
    FIELD(BikeId);
}

bool MenuCharacterSelect::CharacterSelectBikeData::isBikeOwned(int cid) const {
    HoverboardData* record = HoverboardData::GetDataForID(cid);
    return record && record->IsUnlocked();
}

// Positions 0 to 4 hold ids 16 down to 12, positions 5 to 16 hold ids 0 to 11, and from 17 on the
// two are equal: position 1 gives 16 - 1 = 15, position 7 gives 7 - 5 = 2, position 20 gives 20. A
// negative position yields id 0, so FollowCharacterList needs no lower bound of its own.
int MenuCharacterSelect::CharacterAtPosition(int position) {
    if (position < 0) return 0;
    if (position < kHouseCharacters) return kLastHouseCharacter - position;
    return position <= kLastHouseCharacter ? position - kHouseCharacters : position;
}

// Undoes CharacterAtPosition for ids from 0 up: 15 gives 16 - 15 = 1 and 2 gives 2 + 5 = 7. The
// two must change together, or Show would scroll to one character and the next frame would swap in
// another.
int MenuCharacterSelect::PositionOfCharacter(int id) {
    if (id > kLastHouseCharacter) return id;
    return id > kLastHouseCharacter - kHouseCharacters ? kLastHouseCharacter - id : id + kHouseCharacters;
}

void MenuCharacterSelect::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(CharacterBikeManager);
    FIELD(CharacterDataArray);
    FIELD(BikeDataArray);
    FIELD(CharacterTicks);
    FIELD(HoverboardTicks);
    FIELD(CharacterLocks);
    FIELD(HoverboardLocks);
    FIELD(CharacterScroll);
    FIELD(BikeScroll);
    FIELD(ScrollLeft);
    FIELD(ScrollRight);
    FIELD(ScrollLeftHoverboard);
    FIELD(ScrollRightHoverboard);
    FIELD(BackButton);
    FIELD(Characters);
    FIELD(Characters2);
    FIELD(Bikes);
    FIELD(Bikes2);
    FIELD(Awards);
    FIELD(showStats);
    FIELD(EquipButton);
    FIELD(EquipButtonHoverboard);
    FIELD(WatchVideoEquipButton);
    FIELD(SelectedName);
    FIELD(SelectedDescription);
    FIELD(PriceOrEquipped);
    FIELD(PriceOrEquipped2);
    FIELD(EquipText);
    FIELD(EquipText2);
    FIELD(EquipTextHoverboard);
    FIELD(MultiplierText);
    FIELD(watchVideoCharacterText);
    FIELD(HoverboardName);
    FIELD(HoverboardDescription);
    FIELD(PriceOrEquippedHoverboard);
    FIELD(CurMultiplier);
    FIELD(HighScoreText);
    FIELD(CoinIcon);
    FIELD(PremiumCurrencyIcon);
    FIELD(IAPCurrencyIcon);
    FIELD(HBCoinIcon);
    FIELD(HBPremiumCurrencyIcon);
    FIELD(CharactersBackground);
    FIELD(HoverboardObject);
    FIELD(CharacterHolder);
    FIELD(CharacterBikeHolder);
    FIELD(EquippedTick);
    FIELD(HoverboardEquippedTick);
    FIELD(LowerButtons);
    FIELD(InbetweenRunLowerButtons);
    FIELD(powerPanel);
    FIELD(CharacterExhibit);
    FIELD(Celebration);
    FIELD(charBlueBttn);
    FIELD(charPinkBttn);
    FIELD(boardBlueBttn);
    FIELD(boardPinkBttn);
    FIELD(MultiplierScoreDropdown);
    FIELD(StatRows);
    OPERATION(CharactersOnClick);
    OPERATION(BikesOnClick);
    OPERATION(AwardsOnClick);
    OPERATION(RunFromCharSelect);
}

void MenuCharacterSelect::BeforeFirstFrame() {
    prevCharSelected = PlayerData::CharacterSelected();
    BackButton->onClick.Add(this, &MenuCharacterSelect::BackButtonOnClick);
    Characters->onClick.Add(this, &MenuCharacterSelect::CharactersOnClick);
    Bikes->onClick.Add(this, &MenuCharacterSelect::BikesOnClick);
    Awards->onClick.Add(this, &MenuCharacterSelect::AwardsOnClick);
    showStats->onClick.Add(this, &MenuCharacterSelect::ToggleStats);
    EquipButton->onClick.Add(this, &MenuCharacterSelect::EquipButtonPress);
    EquipButtonHoverboard->onClick.Add(this, &MenuCharacterSelect::EquipButtonPress);
    WatchVideoEquipButton->onClick.Add(this, &MenuCharacterSelect::WatchVideoPress);
    // Brings the flags that `CanAffordAnyCharacter` goes by up to date.
    for (CharacterData* record : CharacterData::CharacterDataList) record->IsUnlocked();
}

void MenuCharacterSelect::Show() {
    for (CharacterData* record : CharacterData::CharacterDataList) record->SetPrice();
    Analytics::ScreenView("Character_Select", "ManuCharacterSelect");
    GameAudioController::PlayMainMusic();
    MenuMain2& mainMenu = *NMenuManager::Manager->m_MenuMain2;
    mainMenu.hasOpenedCharSelect = true;
    SwitchIfSet(mainMenu.PowerupMask, false);

    // The costumes on view are reset only when the screen is opened afresh; showing it again while
    // it is up keeps them.
    if (!IsPanelShowing()) {
        prevCharacterCostumeSelected = PlayerData::CharacterCostumeSelected();
        prevBikeCostumeSelected = GameData::CurrentBikeCostume;
    }
    // A stored id that has no record falls back to 0, for characters and boards alike.
    prevCharSelected =
        CharacterData::GetDataForID(PlayerData::CharacterSelected()) ? PlayerData::CharacterSelected() : 0;
    prevBikeSelected = HoverboardData::GetDataForID(PlayerData::BikeSelected()) ? PlayerData::BikeSelected() : 0;
    // Both lists must stand on these entries before the next frame: the two Follow methods take a
    // differing index for scrolling by the player and would replace the model. With character 14
    // selected, the list goes to position 16 - 14 = 2.
    JumpTo(*CharacterScroll, PositionOfCharacter(prevCharSelected));
    JumpTo(*BikeScroll, prevBikeSelected);
    SwitchIfSet(Celebration, false);
    for (ui::Button* control : {ScrollRight, ScrollLeft, EquipButton, BackButton}) control->interactable = true;

    IMenu::Show();
    // Opens the characters' tab even if the boards' tab was the last one used. It reads
    // prevCharSelected, so it has to come after the assignment above.
    CharactersOnClick();
    UpdateCoinsAndGems();
    CurMultiplier->text = std::to_string(GameData::ScoreMultiplier());
    HighScoreText->text = Numbers::Grouped(PlayerData::BestScore());
    CurrencyBars().SetButtonsActive(!InbetweenRunLowerButtons->IsActive(), TopBarPosition::CharacterSelect, false);
}

void MenuCharacterSelect::EveryFrame() {
    if (!Panel->IsActiveInScene()) return;
    IMenu::OnUpdate();
    if (bikesSelected) {
        FollowBoardList();
    } else {
        FollowCharacterList();
        KeepModelMoving();
    }
}

// The arrows go by position and not by id: character 16 stands first, so it hides the left arrow.
// An id beyond CharacterDataArray leaves the shown character in place.
void MenuCharacterSelect::FollowCharacterList() {
    const int id = CharacterAtPosition(CharacterScroll->IndexSelected);
    if (id != prevCharSelected && id < std::ssize(CharacterDataArray)) MakeCharacter(id);
    ShowArrows(*ScrollLeft, *ScrollRight, PositionOfCharacter(prevCharSelected), CharacterDataArray.size());
}

// Boards stand in id order, so the list's index is the id. No mapping catches a negative index
// here, hence the check at both ends.
void MenuCharacterSelect::FollowBoardList() {
    const int id = BikeScroll->IndexSelected;
    if (id != prevBikeSelected && id >= 0 && id < std::ssize(BikeDataArray)) MakeBike(id);
    ShowArrows(*ScrollLeftHoverboard, *ScrollRightHoverboard, prevBikeSelected, BikeDataArray.size());
}

// Turning all three tab buttons on again undoes AwardsOnClick, which leaves its own button off.
// The open tab gets its pink sprite and the other its blue one.
void MenuCharacterSelect::SelectTab(bool boards) {
    GameAudioController::PlayMenuForward();
    Characters->interactable = Bikes->interactable = Awards->interactable = true;
    CharactersBackground->SetActive(!boards);
    HoverboardObject->SetActive(boards);
    bikesSelected = boards;
    for (const ui::Button* tab : {Characters, Characters2}) SetTabSprite(tab, boards ? charBlueBttn : charPinkBttn);
    for (const ui::Button* tab : {Bikes, Bikes2}) SetTabSprite(tab, boards ? boardPinkBttn : boardBlueBttn);
}

void MenuCharacterSelect::CharactersOnClick() {
    Analytics::ScreenView("Character_Select", "MenuCharacterSelect");
    SelectTab(false);
    // The field starts out as -1, for nothing shown yet, while ids begin at 0.
    MakeCharacter(std::max(prevCharSelected, 0));
}

void MenuCharacterSelect::BikesOnClick() {
    Analytics::ScreenView("Hoverboard_Select", "MenuCharacterSelect");
    SelectTab(true);
    MakeBike(std::max(prevBikeSelected, 0));
}

// Leaves bikesSelected and the two pages as they are, since the missions screen is a menu of its
// own.
void MenuCharacterSelect::AwardsOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayMissionsMenu();
    Analytics::ScreenView("Awards", "MenuMissions");
    Characters->interactable = Bikes->interactable = true;
    Awards->interactable = false;
}

// The exhibit glides between x = 0 and x = -135, while the button jumps at once between 307.5 and
// 43.5 and keeps its y and z.
void MenuCharacterSelect::ToggleStats() {
    statsShowing = !statsShowing;
    powerPanel->SetActive(statsShowing);
    ui::TweenPosition(*CharacterExhibit, TWEEN_POSITION_TIME, {statsShowing ? kExhibitAsideX : 0, 0, 0}, ui::Ease::Out);
    const Vec3 place = showStats->Object().LocalPosition();
    showStats->Object().SetLocalPosition({statsShowing ? kStatsButtonOpenX : kStatsButtonClosedX, place.y, place.z});
}

void MenuCharacterSelect::UpdateCoinsAndGems() {
    CurrencyBars().UpdateTopBar(TopBarPosition::CharacterSelect);
}

// The active row also serves as state: Show goes by it when it sets the currency bars' buttons,
// and OnBackButtonPressed ignores the press while it is up.
void MenuCharacterSelect::ShowInbetweenRunLower() {
    InbetweenRunLowerButtons->SetActive(true);
    LowerButtons->SetActive(false);
}

void MenuCharacterSelect::HideInbetweenRunLower() {
    InbetweenRunLowerButtons->SetActive(false);
    LowerButtons->SetActive(true);
}

// Clears the menus and the model away before the game restarts, then puts back the ordinary lower
// row on both screens. Without that last step the next visit would still offer only another run
// and ignore the back button.
void MenuCharacterSelect::RunFromCharSelect() {
    NMenuManager& menus = *NMenuManager::Manager;
    Analytics::LogEvent("run_started");
    AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
    // Each change of tab pushed a screen; one left behind would come up again after the run.
    while (menus.TopMenu() == this || menus.TopMenu() == menus.m_MenuMissions.Get()) menus.PopMenu(false);
    DestroyModel();
    menus.RestartGame();
    menus.DisplayPlayMenu();
    HideInbetweenRunLower();
    menus.m_MenuMissions->HideInbetweenRunLower();
}

// The conditions are tried in order and the first that holds ends the press, so one press does not
// both close an overlay and leave the screen. While the row between runs is up, CloseDialog is not
// even tried.
void MenuCharacterSelect::OnBackButtonPressed() {
    if (!Panel->IsActiveInScene() || Overlays::CloseHoverboardPopup() || Overlays::CloseSettings()) return;
    if (InbetweenRunLowerButtons->IsActive() || Overlays::CloseDialog()) return;
    // Drops entries that were only looked at and returns to the equipped ones.
    prevBikeSelected = PlayerData::BikeSelected();
    prevCharSelected = PlayerData::CharacterSelected();
    BackButtonOnClick();
}

void MenuCharacterSelect::BackButtonOnClick() {
    CharacterBikeManager->DestroyAll();
    if (m_Animating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([this] {
        DestroyModel();
        NMenuManager::Manager->DisplayMainMenu();
    }));
}

// A coroutine keeps its by-value parameters in its own frame, so finishAction lives as long as the
// routine does; a reference could outlive the caller's temporary. The co_return is what makes the
// function a coroutine.
Routine MenuCharacterSelect::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = false;
    finishAction();
    co_return;
}
