/*
 * Draws one upgrade as a row with its steps, next price and button, and sells the next step. SetUp
 * copies the model's pictures and the house's costs into the row. A press goes from
 * PurchaseOnClick to OfferFreeStep or BuyStep, and both lead to BuildStep, which commits the
 * payment, builds the step on the current house and saves. Rows last only until the list is shown
 * again, so an answer that comes later has to check that its row still exists.
 */
#include "metagame/houses/UpgradeUIItem.h"

#include "core/GameAudioController.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "core/SaveLoadJSON.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "metagame/MultiplierRise.h"
#include "metagame/houses/HousePurchase.h"
#include "metagame/houses/UpgradeGO.h"
#include "metagame/houses/UpgradeMenu.h"
#include "platform/analytics/Analytics.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "track/houses/ZubboRunHouses.h"

REGISTER_COMPONENT(UpgradeUIItem);

namespace {

constexpr int kStepsInUpgrade = 5;

ZubboRunHouses& House() {
    return *csNurlaRun::Instance->currentHouse;
}

UpgradeMenu& BuildScreen() {
    return *NMenuManager::Manager->m_UpgradeMenu;
}

Goods CurrencyOf(UpgradeType type) {
    return type == UpgradeType::Gems ? Goods::Gems : Goods::Coins;
}

}  // namespace

void UpgradeUIItem::Describe(Schema& schema) {
    FIELD(purchaseButton);
    FIELD(nameText);
    FIELD(priceText);
    FIELD(icon);
    FIELD(iconCoin);
    FIELD(iconGem);
    FIELD(empty);
    FIELD(full);
}

const HouseUpgrade& UpgradeUIItem::Upgrade() const {
    return House().upgrades.at(upgradeID);
}

void UpgradeUIItem::SetUp() {
    const UpgradeGO::Upgrades& model = House().Model()->m_Upgrades.at(upgradeID);
    nameText->text = model.Label;
    currentStep = Upgrade().upgradeStep;
    upgradeType = Upgrade().upgradeType;
    for (int step = 0; step < std::ssize(empty); ++step) {
        if (step < std::ssize(model.UpgradeView)) empty[step]->Get<ui::Image>()->sprite = model.UpgradeView[step];
        // With currentStep 2, pieces 0 and 1 show as full. There must be at least as many full
        // pieces as empty ones, since at() throws.
        full.at(step)->SetActive(step < currentStep);
    }
    for (const UpgradePaymentType& payment : Upgrade().upgradeCosts) {
        // Appended and never cleared, so SetUp is to run once per row; the click handler below is
        // added on the same terms.
        prices.push_back(payment.cost);
        isAdvert.push_back(payment.advert);
        isFacebook.push_back(payment.facebook);
    }
    purchaseButton->Object().SetName(fmt::format("Build{}", upgradeID + 1));
    purchaseButton->onClick.Add(this, &UpgradeUIItem::PurchaseOnClick);
    SetPrice();
}

bool UpgradeUIItem::HasNextStep() const {
    return !Upgrade().complete && currentStep >= 0 && currentStep < std::ssize(prices);
}

void UpgradeUIItem::SetPrice() {
    icon->sprite = upgradeType == UpgradeType::Gems ? iconGem : iconCoin;
    icon->Object().SetActive(HasNextStep());
    // The test for a next step comes first because it keeps the later branches from indexing past
    // the last price: with five prices, currentStep 5 stops here.
    priceText->text = !HasNextStep()            ? "Max!"
                      : isAdvert[currentStep]   ? "Video Ad"
                      : isFacebook[currentStep] ? "Facebook!"
                                                : Numbers::Grouped(prices[currentStep]);
}

void UpgradeUIItem::EveryFrame() {
    purchaseButton->interactable = upgradeID == 0 || UpgradeMenu::FirstStepBuilt();
}

void UpgradeUIItem::PurchaseOnClick() {
    if (HasNextStep() && (isAdvert[currentStep] || isFacebook[currentStep])) {
        OfferFreeStep();
    } else if (HasNextStep() && CanAfford(upgradeType, prices[currentStep])) {
        BuyStep();
    }
    BuildScreen().NotePurchaseAttempt();
}

void UpgradeUIItem::OfferFreeStep() {
    if (MessageBox::IsShowingDialog()) return;
    const auto answered = [row = Ref<UpgradeUIItem>(this)](MsgBoxResponse answer) {
        if (!row) return;
        if (answer == MsgBoxResponse::Yes) return static_cast<void>(row->BuildStep([] {}, [] {}));
        // Any other answer turns the step into one to be paid for, on this row alone; a row made
        // anew reads the offer from the costs again.
        row->isAdvert[row->currentStep] = row->isFacebook[row->currentStep] = false;
        row->SetPrice();
    };
    MessageBox::Show("Are You Sure? ", "Would you like to watch a video to upgrade your house for FREE?",
                     MsgBoxType::YesNoAd, answered);
}

void UpgradeUIItem::BuyStep() {
    const int price = prices[currentStep];
    const Goods currency = CurrencyOf(upgradeType);
    const auto pay = [&] {
        Inventory::Pay(currency, price);
        // Set inside the payment, so a refused purchase takes it back with the restored store and
        // the refund has only the currency to return.
        Preferences::SetInt("FirstBuild", 1);
    };
    // Numbered from 1 through the whole house: upgradeID 2 with currentStep 3 gives 2 * 5 + 3 + 1
    // = 14. Taken before BuildStep, so it names the step being bought.
    const int number = upgradeID * kStepsInUpgrade + currentStep + 1;
    if (!BuildStep(pay, [&] { Inventory::Add(currency, price); })) return;
    Analytics::Spend(EnumName(upgradeType), fmt::format("House{}Upgrade{}", House().houseID + 1, number), price);
    BuildScreen().UpdateCoinGem();
    BuildScreen().HideUIForBuild();
}

bool UpgradeUIItem::BuildStep(const std::function<void()>& pay, const std::function<void()>& refund) {
    // The step's multiplier is part of what it buys, so it is saved with the payment.
    const auto payAndGrant = [&] {
        pay();
        MultiplierRise::Grant(1);
    };
    const auto refundAll = [&] {
        refund();
        MultiplierRise::Grant(-1);
    };
    // The row names the step count after the purchase: with 2 steps built it says 3.
    const HouseJournal::Change step = HouseJournal::Step(House().houseID, upgradeID, Upgrade().upgradeStep + 1);
    if (!HousePurchase::Commit(step, payAndGrant, refundAll)) return false;
    GameAudioController::PlayPickupLetter();
    BuildScreen().ShowMultiplierRise();
    // Built after the commit, so that a restart in between still finds the journal row; the save
    // below writes the house file, which clears it.
    House().UpgradeHouse(upgradeID);
    SaveLoadJSON::Save();
    SetPrice();
    BuildScreen().CheckTutorial();
    return true;
}

// When funds fall short this also sends the player on, to the gem shop or the offer of coins, so
// it belongs in the answer to a press and not in a plain check.
bool UpgradeUIItem::CanAfford(UpgradeType type, float price) {
    if (Inventory::Covers(CurrencyOf(type), static_cast<int>(price), Cover::Reaching)) return true;
    type == UpgradeType::Gems ? GemsOnClick() : NoCoinsOnClick();
    return false;
}

void UpgradeUIItem::NoCoinsOnClick() {
    Menus::OfferMissingCoins();
}

void UpgradeUIItem::GemsOnClick(std::string_view screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, std::string(screenFrom));
}
