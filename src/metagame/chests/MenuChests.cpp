/*
 * Runs the chests screen: it lays out the held chests, shows the unlock timer, sells chests and
 * hands openings over to the opening window. `ChestManager` holds the state, and the screen polls
 * it on each frame while its panel shows and no opening window covers it. `AssignChestInfo` makes
 * the first held chest the unlocking one, and the buttons act on that pointer. Purchases take the
 * price first and then call `OpenChest` or `AddChest`. Two tutorial overlays, `mask` and
 * `HomeMask`, limit which buttons respond and whether the back key works.
 */
#include "metagame/chests/MenuChests.h"

#include "core/GameAudioController.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/home/MenuMain2.h"
#include "metagame/ClockText.h"
#include "metagame/CurrencyBars.h"
#include "metagame/Overlays.h"
#include "metagame/RemoteList.h"
#include "metagame/chests/ChestManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/config/RemoteConfig.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RewardType.h"

REGISTER_COMPONENT(MenuChests);

namespace {

// These stand in as a pair: if either remote price is unusable, both defaults apply.
constexpr int kDefaultStandardPrice = 10000;
constexpr int kDefaultUltimatePrice = 90;

// A null chest hides the image and leaves its old sprite in place.
void ShowChest(ui::Image& image, const Chest* chest) {
    image.Object().SetActive(chest);
    if (chest) image.sprite = chest->thisChest;
}

/// The share of its unlock time that the unlocking chest still has to wait.
float ShareLeft(const ChestManager& chests) {
    // Time that has run past the end counts as 0. With 45 minutes left of 180, the share is 0.25.
    // The divisor is the standard chest's time, which `RefreshUnlockTime` keeps current.
    return std::max<float>(0, chests.TimeRemaining.TotalMinutes()) / chests.StandardChest->MinutesToOpen;
}

}  // namespace

void MenuChests::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(Back);
    FIELD(OpenWindow);
    FIELD(statsMenu);
    FIELD(wordHuntMenu);
    FIELD(OpenNowButton);
    FIELD(OpenEarlyNonPopupButton);
    FIELD(FreeChestBttn);
    FIELD(PaidChestUnlockBtn);
    FIELD(KeyChestUnlockBtn);
    FIELD(LowerPanel);
    FIELD(EmptyHint);
    FIELD(mask);
    FIELD(HomeMask);
    FIELD(MainChestIcon);
    FIELD(FirstChest);
    FIELD(SecondChest);
    FIELD(ThirdChest);
    FIELD(FreeChestBttnImage);
    FIELD(UnlockFill);
    FIELD(StandardChestAmount);
    FIELD(UltimateChestAmount);
    FIELD(OpenEarlyAmountText);
    FIELD(OpenNowText);
    FIELD(OpenEarlyNonPupupText);
    FIELD(FreeChestBttnText);
    FIELD(ChestOpeningWindow);
    FIELD(TapToContinue);
    FIELD(ChestSpawnArea);
    FIELD(ChestOpeningFree);
    FIELD(ChestOpeningStandard);
    FIELD(ChestOpeningUltimate);
    FIELD(ChestOpeningTutorial);
    FIELD(ChestOpeningRateMe);
    FIELD(ClickToContinueButton);
    FIELD(ChestTitle);
    FIELD(RewardCards);
    FIELD(RewardNames);
    FIELD(ThankYouCard);
    OPERATION(OpenChestsWindow);
    OPERATION(ButtonOpenChest);
    OPERATION(OpenChestEarly);
    OPERATION(BuyStandardChest);
    OPERATION(BuyPremiumChest);
    OPERATION(WatchVideoForChest);
    // `OpenChest` is overloaded, so the cast is needed to pick the `bool` version for the schema.
    schema.Operation("OpenChest", this, static_cast<void (MenuChests::*)(bool)>(&MenuChests::OpenChest));
}

// An exact match, not a threshold: the tutorial applies only while the death count stands at that
// number and ends with the next death.
bool MenuChests::InChestTutorial() {
    return PlayerData::TimesDied() == Menus::ChestTutorialDeath();
}

void MenuChests::BeforeFirstFrame() {
    Back->onClick.Add([this] { BackButtonPressed(true); });
    OpenWindow->onClick.Add(this, &MenuChests::OpenChestsWindow);
    ClickToContinueButton->onClick.Add(this, &MenuChests::CloseChestOpeningWindow);
    statsMenu->onClick.Add(this, &MenuChests::StatsBtnClick);
    wordHuntMenu->onClick.Add(this, &MenuChests::WordHuntBtnClick);
}

void MenuChests::EveryFrame() {
    // Tested first because the opening window can lie over this screen. While neither is showing,
    // the back key is not taken, which leaves it for whichever screen is.
    if (ChestOpeningWindow->IsActiveInScene()) {
        // The window has to be tapped through, and the key must not reach the screen beneath it.
        if (Input::TakeBackKey()) Overlays::CloseDialog();
    } else if (Panel->IsActiveInScene()) {
        IMenu::OnUpdate();
        Refresh();
        if (Input::TakeBackKey()) BackButtonPressed(false);
    }
}

void MenuChests::Refresh() {
    RefreshButtons();
    RefreshFreeChestButton();
    RefreshUnlock();
    CurrencyBars().UpdateTopBar(TopBarPosition::Chests);
}

// `mask` outranks `HomeMask`. Under `mask`, the open buttons work but the back button and the
// purchases do not; under `HomeMask` alone, only the back button is left. With neither, everything
// works except the free chest during its block.
void MenuChests::RefreshButtons() {
    const bool onChest = mask->IsActive();
    const bool onWayHome = !onChest && HomeMask->IsActive();
    const bool free = !onChest && !onWayHome;
    FreeChestBttn->interactable = free && !ChestManager::instance->freeBlock;
    PaidChestUnlockBtn->interactable = KeyChestUnlockBtn->interactable = free;
    OpenNowButton->interactable = OpenEarlyNonPopupButton->interactable = !onWayHome;
    Back->interactable = !onChest;
    CurrencyBars().SetButtonsActive(free, TopBarPosition::Chests, true);
}

void MenuChests::RefreshFreeChestButton() {
    const ChestManager& chests = *ChestManager::instance;
    FreeChestBttnText->text = chests.freeBlock ? ClockText(chests.nextFreeChestTimeRemaining) : "FREE!";
    FreeChestBttnText->align = chests.freeBlock ? ui::Align::Center : ui::Align::Left;
    FreeChestBttnImage->Object().SetActive(!chests.freeBlock);
}

// Shows one of three states. A waiting chest has the open button and an empty bar; a running timer
// has the early-open button, a clock and a partly filled bar; a ready chest has the open button
// and a full bar. With 60 of 240 minutes left, the bar stands at 1 - 0.25 = 0.75.
void MenuChests::RefreshUnlock() {
    const ChestManager& chests = *ChestManager::instance;
    const bool unlocking = chests.isOpening && !chests.readyToOpen;
    OpenEarlyNonPopupButton->Object().SetActive(unlocking);
    OpenNowButton->Object().SetActive(!unlocking);
    // In the other states the text stays as `AssignChestInfo` set it.
    if (chests.readyToOpen) OpenNowText->text = "OPEN NOW!";
    OpenEarlyNonPupupText->text = chests.readyToOpen ? "READY!"
                                  : unlocking        ? ClockText(chests.TimeRemaining)
                                                     : "Start Opening";
    UnlockFill->fillAmount = chests.readyToOpen ? 1 : unlocking ? 1 - ShareLeft(chests) : 0;
    if (chests.CurrentUnlockingChest) CheckEarlyUnlockCost();
}

// Scales the full skip price by the share of the wait that is left, so the price falls as the
// timer runs. A share of 0.25 at a `ChestSkipCost` of 30 gives 7.5, which rounds to 8 keys; close
// to the end it rounds to 0 and skipping is free. The unlock time is refreshed first because the
// share is divided by it.
void MenuChests::CheckEarlyUnlockCost() {
    ChestManager::instance->RefreshUnlockTime();
    const float keys = ShareLeft(*ChestManager::instance) * RemoteConfig::GetInt("ChestSkipCost");
    // Stops a negative remote cost from turning the payment into a gift of keys.
    EarlyUnlockCost = std::max<int>(0, std::lrint(keys));
    OpenEarlyAmountText->text = std::to_string(EarlyUnlockCost);
}

// Expects coins first and keys second. The key price may be written as a negative number: "8000"
// and "-70" give 8000 coins and 70 keys. A lone "8000" lacks its second price, so both defaults
// apply.
void MenuChests::ReadPrices() {
    const std::vector<std::string> items = ReadRemoteList("ChestPrices");
    const std::optional<int> coins = Numbers::ParseInt(items.front());
    const std::optional<int> keys = items.size() > 1 ? Numbers::ParseInt(items[1]) : std::nullopt;
    // The lowest `int` is refused because `std::abs` cannot represent its positive counterpart.
    const bool valid = coins && keys && *coins >= 0 && *keys != std::numeric_limits<int>::min();
    StandardChestPrice = valid ? *coins : kDefaultStandardPrice;
    UltimateChestPrice = valid ? std::abs(*keys) : kDefaultUltimatePrice;
    StandardChestAmount->text = Numbers::Grouped(StandardChestPrice);
    UltimateChestAmount->text = Numbers::Grouped(UltimateChestPrice);
}

void MenuChests::Show() {
    IMenu::Show();
    Open();
}

void MenuChests::OpenChestsWindow() {
    if (InChestTutorial()) Analytics::LogEvent("menu_tutorials", "step", "Chests");
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "Lootboxes");
    ChestManager& chests = *ChestManager::instance;
    if (chests.CurrentUnlockingChest) {
        chests.CurrentOpeningChest = chests.CurrentUnlockingChest;
        // Raises the overlay for the tutorial chest and clears one left over from an earlier visit
        // for other chests.
        mask->SetActive(chests.CurrentUnlockingChest->Name() == "tutorial");
    }
    GameAudioController::PlayMenuForward();
    Open();
}

// The order matters: `AssignChestInfo` tests the unlock time, so that is refreshed before it, and
// it plays its sound only if the panel is already active. The closing `Refresh` fills in buttons
// and clocks without waiting for the next frame.
void MenuChests::Open() {
    ReadPrices();
    ChestManager::instance->RefreshUnlockTime();
    NMenuManager::Manager->m_MenuMain2->Panel->SetActive(false);
    Panel->SetActive(true);
    AssignChestInfo();
    Refresh();
}

void MenuChests::AssignChestInfo() {
    ChestManager& chests = *ChestManager::instance;
    const auto held = [&](std::size_t slot) {
        return slot < chests.curChests.size() ? chests.curChests[slot].Get() : nullptr;
    };
    Chest* first = held(0);
    ShowChest(*MainChestIcon, first);
    ShowChest(*FirstChest, held(1));
    ShowChest(*SecondChest, held(2));
    ShowChest(*ThirdChest, held(3));
    LowerPanel->SetActive(first);
    EmptyHint->SetActive(!first);
    // Set before the early return, so that an empty list also clears the pointer; the unlock
    // buttons then do nothing.
    chests.CurrentUnlockingChest = first;
    if (!first) return;

    // A chest without a waiting time never needs its timer started, so it is marked ready here.
    const bool opensAtOnce = first->MinutesToOpen <= 0;
    OpenNowText->text = opensAtOnce ? "OPEN NOW FREE!" : "START OPENING!";
    if (opensAtOnce) {
        chests.CurrentOpeningChest = first;
        chests.readyToOpen = true;
    } else if (!chests.isOpening && Panel->IsActiveInScene()) {
        // Calls the player to start the timer of the chest that waits; a run's chest cards stay quiet.
        GameAudioController::PlayPowerupPickup();
    }
}

void MenuChests::ButtonOpenChest() {
    if (Menus::UsesFirstOnboarding() && InChestTutorial()) Analytics::LogEvent("menu_tutorials", "step", "OpenNow");
    if (Menus::UsesSecondOnboarding() && PlayerData::TimesDied() == 1)
        Analytics::LogEvent("menu_tutorials_1", "step", "OpenNow");
    // The null check matters: `OpenChest` would treat a null chest as a request for a forced
    // opening.
    if (Chest* chest = ChestManager::instance->CurrentUnlockingChest) OpenChest(chest);
}

void MenuChests::OpenChestEarly() {
    const ChestManager& chests = *ChestManager::instance;
    if (!chests.CurrentUnlockingChest || !chests.isOpening) return;
    // `EarlyUnlockCost` comes from the latest refresh, so the player pays the figure on the
    // button.
    if (!Inventory::Covers(Goods::Keys, EarlyUnlockCost)) return MessageBox::ShowNotEnoughKeys();
    GameAudioController::PlayPickupLetter();
    // Paid before `OpenChest`, whose save then covers both the price and the cards.
    Inventory::Pay(Goods::Keys, EarlyUnlockCost);
    OpenChest(chests.CurrentUnlockingChest.Get());
}

void MenuChests::BuyPremiumChest(int /*cost*/) {
    if (!Inventory::Covers(Goods::Keys, UltimateChestPrice)) return MessageBox::ShowNotEnoughKeys();
    GameAudioController::PlayStar();
    Inventory::Pay(Goods::Keys, UltimateChestPrice);
    OpenChest(ChestManager::instance->PremiumChest.Get());
    Analytics::Spend("Keys", "chest_ultimate", UltimateChestPrice);
}

// Checks for room before taking coins, because `AddChest` silently does nothing when the slots are
// full and the payment would be lost.
void MenuChests::BuyStandardChest(int /*cost*/) {
    if (ChestManager::instance->IsFull()) {
        MessageBox::Show("NOT ENOUGH SPACE", "You need to unlock some of your chests you already have!");
    } else if (!Inventory::Covers(Goods::Coins, StandardChestPrice)) {
        MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins purchase this chest.");
    } else {
        Inventory::Pay(Goods::Coins, StandardChestPrice);
        ChestManager::instance->AddChest(ChestManager::kStandard);
        Analytics::Spend("Coins", "chest_super", StandardChestPrice);
    }
}

void MenuChests::WatchVideoForChest() {
    Analytics::LogEvent("RewardedVideo", "slot_name", "free_chest");
    Menus::WatchVideo(RewardType::BasicChest);
}

Routine MenuChests::GiveFreeChest() {
    co_await NextFrame{};
    AwardFreeChest();
}

void MenuChests::AwardFreeChest() {
    ChestManager& chests = *ChestManager::instance;
    // The chest that reaches the allowance is still opened: with an allowance of 3, the third one
    // starts the block and then plays. The count is compared for equality after being raised, so
    // an allowance of 0 starts no block.
    if (++chests.FreeChestsOpened == RemoteConfig::GetInt("ChestVideoAllowance")) chests.StartFreeChestBlock();
    GameAudioController::PlayStar();
    OpenChest(chests.FreeChest.Get());
}

void MenuChests::WordHuntBtnClick() {
    Hide();
    GameAudioController::PlayMenuForward();
    Analytics::ScreenView("Daily", "MenuDailyTask");
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void MenuChests::StatsBtnClick() {
    Hide();
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayStats();
}

void MenuChests::BackButtonPressed(bool fromButton) {
    const bool guided = mask->IsActive() || HomeMask->IsActive();
    if ((guided && !fromButton) || ChestOpeningWindow->IsActive() || !Panel->IsActiveInScene()) return;
    // Evaluation stops at the first popup that closes, so one press removes one layer and the
    // screen itself goes only when none is left.
    if (Overlays::CloseHoverboardPopup() || Overlays::CloseDialog() || Overlays::CloseSettings()) return;

    if (InChestTutorial() && (!guided || Menus::UsesFirstOnboarding())) {
        Analytics::LogEvent("menu_tutorial_complete", "step", "complete");
    }
    // Left active, the overlay would lock the purchases on the next visit.
    HomeMask->SetActive(false);
    GameAudioController::PlayMenuBack();
    Panel->SetActive(false);
    NMenuManager::Manager->m_MenuMain2->Show();
}
