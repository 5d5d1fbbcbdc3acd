// The main menu's house carousel.

#include "menus/home/MenuMain2.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "menus/home/HouseHolderUI.h"
#include "menus/home/HouseLockedPopup.h"
#include "menus/home/HousesMainMenuUIItem.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/houses/HousePurchase.h"
#include "platform/analytics/Analytics.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "track/houses/ZubboRunHouses.h"

using namespace Menus;

namespace {

int HouseCount() {
    return static_cast<int>(csNurlaRun::Instance->houses.size());
}

// An index outside the list counts as locked, so callers need no range check of their own.
bool IsUnlocked(int house) {
    return house >= 0 && house < HouseCount() && csNurlaRun::Instance->houses[house]->isUnlocked;
}

}  // namespace

HouseHolderUI& MenuMain2::Strip() const {
    return *houseHolder->Get<HouseHolderUI>();
}

void MenuMain2::MoveToSavedHouse() {
    int house = Preferences::GetInt(kLastHouseKey);
    if (house < 0 || house >= HouseCount()) {
        Preferences::ReportDamage(kLastHouseKey,
                                  fmt::format("holds {}, out of its range 0 to {}", house, HouseCount() - 1));
    }
    // A damaged index also lands here, since it counts as locked. The search runs down from the
    // last house: with houses 0 to 2 of five open it stops at 2, and with none open at 0.
    if (!IsUnlocked(house)) {
        house = HouseCount() - 1;
        while (house > 0 && !IsUnlocked(house)) --house;
    }
    ViewSlot(house);
    // ViewSlot only sets the target slot; without this the strip would glide there from wherever
    // it stood.
    Strip().Snap();
}

// There is one slot more than there are houses. With five, slots 0 to 4 show houses and slot 5 the
// coming-soon panel, with house 4 still the current one behind it. Slots beyond either end are
// clamped.
void MenuMain2::ViewSlot(int slot) {
    HouseHolderUI& strip = Strip();
    strip.position = std::clamp(slot, 0, HouseCount());
    const bool isPastLastHouse = strip.position == HouseCount();
    const int house = isPastLastHouse ? HouseCount() - 1 : strip.position;
    strip.houses.at(house)->Viewing();

    // The first house never shows the lock panel, which needs a previous house to name.
    const bool showsLock = !isPastLastHouse && house > 0 && !IsUnlocked(house);
    HouseComingSoonPopup->SetActive(isPastLastHouse);
    HouseLockedHolder->SetActive(showsLock);
    if (showsLock) {
        const auto& houses = csNurlaRun::Instance->houses;
        HouseLockedPrice->text = fmt::format("UNLOCK NOW: {}", houses[house]->earlyUnlockCost);
        HouseLockedHolder->Get<HouseLockedPopup>()->AssignHouseDetails(*houses[house], *houses[house - 1]);
    }
}

void MenuMain2::StepCarousel(int slots, const char* buttonName) {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", buttonName);
    ViewSlot(Strip().position + slots);
    GameAudioController::PlayMenuForward();
    // The arrows depend on the position that ViewSlot has just clamped, so they come last.
    SetHouseArrows();
}

void MenuMain2::SetHouseArrows() {
    const int position = Strip().position;
    SetShown(houseLeftButton, position > 0);
    // At the first house the right arrow may be held back by the onboarding.
    if (position > 0) SetShown(houseRightButton, position < HouseCount());
}

// Acts on the house that ViewSlot last made current. An unlocked house returns before any price is
// checked, so a second press does not pay again.
void MenuMain2::UnlockCurrentHouse() {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "UnlockCurrentHouse");
    ZubboRunHouses& house = *csNurlaRun::Instance->currentHouse;
    if (house.isUnlocked) return;
    const int price = house.earlyUnlockCost;
    if (!Inventory::Covers(Goods::Keys, price, Cover::Reaching)) return MessageBox::ShowNotEnoughKeys();

    // Both callbacks hold their own copy of the price, so a refund matches what was paid.
    const auto pay = [price] { Inventory::Pay(Goods::Keys, price); };
    const auto refund = [price] { Inventory::Add(Goods::Keys, price); };
    // When the commit fails, the house is not unlocked here and no spending is reported.
    if (!HousePurchase::Commit(HouseJournal::Unlock(house.houseID), pay, refund)) return;
    GameAudioController::PlayMenuForward();
    house.UnlockHouse();
    // Saved after the unlock, so that the save includes it.
    PlayerData::SaveAll();
    HouseLockedHolder->SetActive(false);
    Manager().topBarManager->OnPremiumCurrencyUpdate();
    Analytics::Spend("Keys", "environment_" + house.AnalyticsName, house.earlyUnlockCost);
}

void MenuMain2::ShowHouseUnlocked(const std::string& name, TexturePtr picture) {
    HouseUnlockParent->SetActive(true);
    NewUnlockHouseName->text = Strings::ToUpper(name);
    NewUnlockHouseShowcase->sprite = std::move(picture);
}

void MenuMain2::GoToHouse() {
    // From the coming-soon slot this steps back to the last house; ViewSlot also makes the house
    // current, which the lines below rely on.
    ViewSlot(std::min(Strip().position, HouseCount() - 1));
    HouseUnlockParent->SetActive(false);
    csNurlaRun& world = *csNurlaRun::Instance;
    // A house without a character leaves the selection as it is. Otherwise the choice is made
    // before CreateCharacter runs.
    if (CharacterData* character = world.currentHouse->character) {
        character->SetAsSelected();
        PlayerData::SetCharacterSelected(character->CharacterId);
    }
    world.CreateCharacter(false, true);
    Manager().DisplayMainMenu();
    Manager().PlayGame();
}
