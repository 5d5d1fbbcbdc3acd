/*
 * Checks the character and board records and the screen that sells them, on the real game. Most
 * tests scroll the select screen to a character, press its button and then read balances, levels
 * or dialogs. The records are shared objects, so a price or flag changed early in a test is still
 * there for the rest of it.
 */
#include <set>

#include "MetagameTest.h"
#include "menus/widgets/AdvancedScrollView.h"
#include "metagame/characters/HoverboardData.h"
#include "metagame/characters/MenuCardCharacterUnlock.h"
#include "metagame/characters/MenuCharacterSelect.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Text.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "track/houses/ZubboRunHouses.h"
#include "track/pickups/Tokens.h"

namespace {

class RosterTest : public MetagameTest {
protected:
    static MenuCharacterSelect& Select() { return *Menus().m_MenuCharacterSelect; }
    static CharacterData& Character(int id) { return *CharacterData::GetDataForType(id); }

    // The scroll view counts positions, not ids, so the id is translated first. The frames that
    // follow let the screen take up the new selection before it is read or pressed.
    void Preview(int id) {
        Menus().DisplayCharacterSelect();
        Select().CharacterScroll->IndexSelected = MenuCharacterSelect::PositionOfCharacter(id);
        Step(2);
    }
};

TEST_F(RosterTest, EveryRecordHasItsOwnKeyAndAWayToBeObtained) {
    // Characters and boards go into the same set, so a board that shares its key with a character
    // is found as well as two characters that share one.
    std::set<std::string> keys;
    const KelvoCharaceBikeManager& models = *KelvoCharaceBikeManager::Instance;
    ASSERT_EQ(models.characters.size(), Select().CharacterDataArray.size());
    ASSERT_EQ(models.hoverboards.size(), Select().BikeDataArray.size());
    for (int id = 0; id < std::ssize(models.characters); ++id) {
        const CharacterData& record = *models.GetCharacterData(id);
        SCOPED_TRACE(record.Name);
        EXPECT_EQ(record.CharacterId, id);
        EXPECT_TRUE(keys.insert(record.UnlockKey).second);
        // Comparing with 1 means that a character given by two houses counts as having none and
        // fails the next check, just like a house record without its flag.
        const bool hasHouse = std::ranges::count(csNurlaRun::Instance->houses, id, &ZubboRunHouses::characterId) == 1;
        EXPECT_EQ(record.isHouseUnlockable, hasHouse);
        EXPECT_TRUE(record.IsFree || hasHouse || record.Cost() > 0);
        Preview(id);
        EXPECT_SHOWN(record.Name);
        // The parent of the tick is the character's card, and its place among its siblings must be
        // the position that Preview scrolled to. This ties the order of the cards to
        // PositionOfCharacter.
        const SceneObject& card = *Select().CharacterTicks[id]->Parent();
        EXPECT_EQ(card.SiblingIndex(), Select().CharacterScroll->IndexSelected);
    }
    for (const HoverboardData* board : HoverboardData::BikeDataList) EXPECT_TRUE(keys.insert(board->UnlockKey).second);
}

TEST_F(RosterTest, RemotePricesApplyAndMalformedOnesLeaveTheRecordsAlone) {
    struct Case {
        const char* list;
        int id, price;
        Goods currency;
    };
    // Two characters at each end of a list are not part of its numbers, so "[ 11,22,33,44 ]" gives
    // 11 for character 5, as "0011" would. A negative entry means keys: -40 becomes a price of 40
    // in Keys. The records are not reset between cases, so those that expect a character's own
    // price, such as 50000 for 5, must come before the one that replaces it.
    for (const auto& [list, id, price, currency] : {Case{"", 5, 50000, Goods::Coins},
                                                    {"0010,20", 6, 100000, Goods::Coins},
                                                    {"00a,b,c,d00", 7, 125000, Goods::Coins},
                                                    {"[ 11,22,33,44 ]", 5, 11, Goods::Coins},
                                                    {"0011,22,33,44,5500", 8, 55, Goods::Coins},
                                                    {"0011,-40,33,4400", 6, 40, Goods::Keys},
                                                    {"0011,22,0,4400", 7, 125000, Goods::Keys},
                                                    {"0011,22,33,4400", 9, 12000, Goods::Coins}}) {
        SCOPED_TRACE(list);
        RemoteConfig::Override("CharacterPrices", list);
        Character(id).SetPrice();
        EXPECT_EQ(Character(id).Price, price);
        EXPECT_EQ(Character(id).Currency(), currency);
    }
}

TEST_F(RosterTest, EachCurrencyBuysAtExactlyThePriceAndRefusesOneBelow) {
    // A price stored as a negative number must still work as an ordinary price in coins.
    Character(3).Price = -4000;
    for (const auto& [id, refusal] :
         {std::pair{3, "NOT ENOUGH COINS!"}, {19, "NOT ENOUGH TOKENS!"}, {22, "NOT ENOUGH KEYS"}}) {
        SCOPED_TRACE(id);
        CharacterData& character = Character(id);
        // Taken anew for each character, because the bonus of the one bought before is already in
        // it.
        const int multiplier = Mission::CurrentMultiplier;
        Preview(id);
        // One short of the price, so the refusal tests the exact limit; the single unit added
        // below must then be enough.
        Hold(character.Currency(), character.Cost() - 1);
        Select().EquipButtonPress();
        EXPECT_THAT(TakeDialog(), testing::StartsWith(refusal));
        EXPECT_FALSE(character.IsUnlocked());

        Inventory::Add(character.Currency(), 1);
        Select().EquipButtonPress();
        // The second press must not count as another purchase. The totals after the loop confirm
        // it: three characters, three spend events.
        Select().EquipButtonPress();
        Wait(3);
        EXPECT_TRUE(character.IsEquipped());
        EXPECT_EQ(Inventory::Balance(character.Currency()), 0);
        EXPECT_EQ(Mission::CurrentMultiplier, multiplier + character.MultiplierBonus);
    }
    EXPECT_EQ(EventCount("spend_virtual_currency"), 3);
    EXPECT_EQ(EventCount("level_up"), 3);
}

TEST_F(RosterTest, PowerupLevelsOnlyRiseAndOnlyWithACharacterThatWasEquipped) {
    // Ahead of what the characters bring, so that a purchase which overwrote the level instead of
    // raising it would show.
    PlayerData::SetMagnet(5);
    Preview(8);
    // Character 8 is not paid for yet, so this press must leave the levels alone.
    Select().EquipButtonPress();
    EXPECT_EQ(PlayerData::Glider(), 0);

    Hold(Goods::Coins, Character(8).Cost());
    Select().EquipButtonPress();
    // Going back to the first character must not take away the glider level that character 8
    // brought.
    Preview(0);
    Select().EquipButtonPress();
    EXPECT_EQ(PlayerData::Glider(), 2);
    EXPECT_EQ(PlayerData::Magnet(), 5);
    EXPECT_EQ(GameData::MagnetLevel, 5);
}

TEST_F(RosterTest, AHouseCharacterIsNotForSale) {
    Preview(13);
    Select().EquipButtonPress();
    EXPECT_EQ(TakeDialog(), "FINISH BUILDING!");
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
}

TEST_F(RosterTest, TheHintJudgesEachCharacterByItsOwnCurrency) {
    // If amounts were compared without their currency, 1000 coins would pass for a character that
    // costs at most 20 keys. The hint must stay off until the keys are really held.
    Hold(Goods::Coins, 1000);
    Select().CanAffordAnyCharacter();
    EXPECT_FALSE(Select().isCharacterAffordable);
    Hold(Goods::Keys, 20);
    Select().CanAffordAnyCharacter();
    EXPECT_TRUE(Select().isCharacterAffordable);
}

TEST_F(RosterTest, TheTickOfTheEquippedCharacterCoversThePriceLastShown) {
    Preview(2);
    const std::string price = Numbers::Grouped(Character(2).Cost());
    EXPECT_EQ(Select().PriceOrEquipped->text, price);
    Preview(0);
    EXPECT_EQ(Select().EquipText->text, "Equipped");
    EXPECT_TRUE(Select().EquippedTick->IsActive());
    // The price labels still hold the text of character 2, as the tick only covers them. Code that
    // reads these labels must not take them for the price of the character on show.
    EXPECT_EQ(Select().PriceOrEquipped->text, price);
    EXPECT_EQ(Select().PriceOrEquipped2->text, price);
}

TEST_F(RosterTest, SwitchingTabsBuysNoBoardAndTheScreenOpensOnTheSelection) {
    Character(29).UnlockAndSelect();
    Hold(Goods::Coins, 100000);
    Menus().DisplayCharacterSelect();
    Step(5);
    EXPECT_SHOWN("Helga");

    Select().BikesOnClick();
    // Board 2 could be paid for with the 100000 coins, so only the rule that changing tabs buys
    // nothing keeps it locked.
    Select().BikeScroll->IndexSelected = 2;
    Step(2);
    Select().CharactersOnClick();
    Select().BikesOnClick();
    EXPECT_FALSE(HoverboardData::GetDataForType(2)->IsUnlocked());
    EXPECT_EQ(PlayerData::Coins(), 100000);
}

TEST_F(RosterTest, TheRevealHandsOverTheSeasonalCharacter) {
    GameData::UnlockedSanta = true;
    Menus().DisplayMenuCardCharacterUnlock(TokenType::SANTA);
    Wait(1);
    Menus().m_MenuCardCharacterUnlock->TapToContinueOnClick();
    // The flag is used up by the tap, so the same reveal is not due again; the restart then shows
    // that the unlocked character was saved.
    EXPECT_FALSE(GameData::UnlockedSanta);
    EXPECT_EQ(Menus().MenuStack.size(), 1u);
    Restart();
    Launch();
    EXPECT_TRUE(CharacterData::GetDataForName("Santa")->IsUnlocked());
}

}  // namespace
