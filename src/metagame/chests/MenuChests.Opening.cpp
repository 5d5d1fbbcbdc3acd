// The window in which a chest is opened and its cards are turned up.

#include "metagame/chests/MenuChests.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/home/MenuMain2.h"
#include "metagame/CurrencyBars.h"
#include "metagame/chests/ChestManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ZRMissionManager.h"
#include "run/OptionalObject.h"

namespace {

using Kind = Chest::ChestType;

// By `SubRewardType`.
constexpr std::array kCardGoods{Goods::Coins,       Goods::Keys,        Goods::Gems,           Goods::Hoverboards,
                                Goods::SuperBoosts, Goods::ScoreBoosts, Goods::CharacterTokens};

void NoteTutorialChestOpened(ChestManager& chests) {
    chests.OpenedFirstChest = 1;
    Preferences::SetInt("OpenedFirstChest", 1);
    Analytics::LogEvent("tutorial_complete");
    SwitchIfSet(chests.TutorialPanel, false);
}

}  // namespace

void MenuChests::RewardCard::Describe(Schema& schema) {
    FIELD(Card);
    FIELD(Text);
    FIELD(Name);
    FIELD(Icon);
}

// Decides between starting a timer and opening. A chest of the Standard kind with neither
// `isOpening` nor `readyToOpen` set has its timer started; other kinds open at once. A timer that
// is still running does not hold the chest back: `OpenChestEarly` relies on this once the keys are
// paid, and `RefreshUnlock` hides the plain open button meanwhile.
void MenuChests::OpenChest(Chest* chest) {
    ChestManager& chests = *ChestManager::instance;
    // `true` selects the other overload, so a null chest becomes a forced opening of the first
    // held one, without cards.
    if (!chest) return OpenChest(true);
    mask->SetActive(false);
    chests.CurrentOpeningChest = chest;
    if (chest->ThisChestType == Kind::Standard && !chests.isOpening && !chests.readyToOpen) {
        return chests.SelectedChestToOpen();
    }
    PlayOpening(*chest, chest->DrawCards());
}

void MenuChests::OpenChest(bool force) {
    ChestManager& chests = *ChestManager::instance;
    if (chests.curChests.empty()) return;
    mask->SetActive(false);
    Chest& chest = *chests.curChests.front();
    // `SelectedChestToOpen` starts the timer of `CurrentUnlockingChest`, so the pointers have to
    // be set before it is called.
    chests.CurrentOpeningChest = chests.CurrentUnlockingChest = &chest;
    if (!chests.isOpening) chests.SelectedChestToOpen();
    GameAudioController::PlayStar();
    // Brings `readyToOpen` up to date for the test below. Without `force`, a chest that is not
    // ready just keeps its timer running.
    chests.CheckIfCanOpen();
    if (force || chests.readyToOpen) PlayOpening(chest, {});
}

// Pays first and shows afterwards, so stopping the reveal at any point costs the player nothing.
// `cards` may be empty, which leads to the thank-you card, but it must not outnumber the four
// `RewardCards`, since one index serves both.
void MenuChests::PlayOpening(Chest& chest, const std::vector<ChestReward::SubReward>& cards) {
    // Ends an opening that may still be playing, so that its routine and model do not mix with the
    // new one.
    ResetWindow();
    m_OpenedKind = chest.ThisChestType;
    m_CardCount = cards.size();
    Analytics::LogEvent("ChestOpen", "type", chest.Name());

    // The chest leaves the store in the same flush in which its cards, and any price paid for it, arrive.
    ChestManager::instance->RemoveChest(chest);
    for (int i = 0; i < m_CardCount; ++i) {
        RewardCards[i].Text->text = fmt::format("+{}", cards[i].RewardValue);
        RewardCards[i].Name->text = RewardNames.at(static_cast<int>(cards[i].thisReward));
        RewardCards[i].Icon->sprite = cards[i].RewardIcon;
        GiveReward(cards[i], cards[i].RewardValue);
    }
    // Has to come before `SaveAll`, so that the tutorial flag is already set when the rewards are
    // stored.
    if (m_OpenedKind == Kind::Tutorial) NoteTutorialChestOpened(*ChestManager::instance);
    PlayerData::SetChestsOpened(PlayerData::ChestsOpened() + 1);
    ZRMissionManager::Manager->UpdateMission(ZRMissionType::ChestsOpened);
    PlayerData::SaveAll();

    ChestTitle->text = chest.Title;
    ChestOpeningWindow->SetActive(true);
    if (const SceneObject* model = OpeningTemplate(m_OpenedKind)) {
        thisSpawn = &Scene::Instantiate(*model, *ChestSpawnArea);
    }
    m_Reveal = StartRoutine(ShowChestRewards());
}

SceneObject* MenuChests::OpeningTemplate(Kind kind) const {
    switch (kind) {
        case Kind::Free: return ChestOpeningFree;
        case Kind::Standard: return ChestOpeningStandard;
        case Kind::Premium: return ChestOpeningUltimate;
        case Kind::Tutorial: return ChestOpeningTutorial;
        case Kind::RateMe: return ChestOpeningRateMe;
    }
    return nullptr;
}

void MenuChests::GiveReward(const ChestReward::SubReward& reward, int amount) {
    Inventory::Earn(kCardGoods[static_cast<int>(reward.thisReward)], amount);
    CurrencyBars().UpdateTopBar();
}

Routine MenuChests::ShowChestRewards() {
    co_await GameData::waitFor2Seconds;
    GameAudioController::PlayChestOpening();
    co_await GameData::waitFor6Seconds;
    (m_CardCount > 0 ? RewardCards[0].Card : ThankYouCard)->SetActive(true);
    co_await WaitAndEnable();
    TapToContinue->SetActive(true);
}

// Holds the button back after a card is turned up, so that a hasty second tap cannot skip it.
Routine MenuChests::WaitAndEnable() {
    co_await GameData::waitForHalfSeconds;
    ClickToContinueButton->interactable = true;
}

// With three cards, `rewardNumber` goes from 0 to 1 to 2 on the first two taps, and the third tap
// closes because 2 + 1 >= 3. With one card or none, the first tap closes.
void MenuChests::CloseChestOpeningWindow() {
    ClickToContinueButton->interactable = false;
    GameAudioController::PlayMenuBack();
    if (rewardNumber + 1 >= m_CardCount) return CloseWindow();
    RewardCards[++rewardNumber].Card->SetActive(true);
    m_Reveal = StartRoutine(WaitAndEnable());
}

void MenuChests::CloseWindow() {
    if (!ChestOpeningWindow->IsActive()) return;
    ChestManager::instance->CurrentOpeningChest = nullptr;
    // Hides the window before `ContinueTutorial`, whose call to `BackButtonPressed` would be
    // refused while it is active. `m_OpenedKind` survives the reset and is read there.
    ResetWindow();
    AssignChestInfo();
    ContinueTutorial();
    NMenuManager::Manager->m_MenuMain2->IsFirstCharUpgrade = 1;
    Preferences::SetInt("IsFirstCharUpgrade", 1);
    PlayerData::SaveAll();
}

void MenuChests::ResetWindow() {
    // A routine left waiting would later turn up a card or enable the button in a window that has
    // been reset.
    m_Reveal.Stop();
    rewardNumber = 0;
    ChestOpeningWindow->SetActive(false);
    TapToContinue->SetActive(false);
    ClickToContinueButton->interactable = false;
    for (const RewardCard& card : RewardCards) card.Card->SetActive(false);
    ThankYouCard->SetActive(false);
    SwitchIfSet(thisSpawn, false);
    Scene::Destroy(thisSpawn);
}

void MenuChests::ContinueTutorial() {
    if (!Panel->IsActiveInScene()) return;
    // These are the kinds that wait in the slots. After one of them, the first onboarding points
    // the player home with `HomeMask`, while the second leaves the screen by itself; after another
    // kind, the chest tutorial shows `HomeMask` under either.
    const bool wasHeld = m_OpenedKind == Kind::Standard || m_OpenedKind == Kind::Tutorial;
    if (InChestTutorial() && (!wasHeld || Menus::UsesFirstOnboarding())) {
        HomeMask->SetActive(true);
    } else if (wasHeld && Menus::UsesSecondOnboarding()) {
        BackButtonPressed(false);
        Analytics::LogEvent("menu_tutorial_complete", "step", "complete");
    }
}
