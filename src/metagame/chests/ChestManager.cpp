/*
 * Keeps the chests the player holds, the unlock timer and the pause between free chests, and
 * carries them across sessions through preferences. LoadChests fills this state before the first
 * frame; after that EveryFrame compares the two stored end times with the clock, and methods that
 * change the state write it back with SaveChests. The timer belongs to the front of curChests, so
 * the order of that list matters.
 */
#include "metagame/chests/ChestManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "menus/MessageBox.h"
#include "metagame/MenuTime.h"
#include "metagame/chests/MenuChests.h"
#include "platform/config/RemoteConfig.h"
#include "platform/device/Moments.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"

REGISTER_COMPONENT(ChestManager);

namespace {

constexpr int kDefaultUnlockMinutes = 240;
constexpr int kMinutesInHour = 60;
// In the order of curChests: the first key belongs to the chest at the front.
constexpr std::array kSlotKeys{"firstChest", "secondChest", "thirdChest", "fourthChest"};

// A time is stored as six integers, under a prefix followed by the part's name.
constexpr std::array kTimeParts{"Year", "Month", "Day", "Hours", "Mins", "Secs"};

// The values must be listed in the order of kTimeParts. Fractions of a second are lost.
void StoreTime(const std::string& prefix, DateTime time) {
    const std::array values{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
    for (std::size_t i = 0; i < values.size(); ++i) Preferences::SetInt(prefix + kTimeParts[i], values[i]);
}

/// Now, when a part is missing or the parts make no date; stored parts that make no date are damage, and say so.
DateTime LoadTime(const std::string& prefix) {
    // The index follows kTimeParts, so the text below puts day, month and year as parts 2, 1 and
    // 0. A missing part reads as -1, which no date can contain.
    const auto part = [&](int i) { return Preferences::GetInt(prefix + kTimeParts[i], -1); };
    const std::string text =
        fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", part(2), part(1), part(0), part(3), part(4), part(5));
    const std::optional<DateTime> time = DateTime::Parse(text);
    // Tells damage from absence: before anything has been stored the parse fails too, but that is
    // not reported.
    const bool stored =
        std::ranges::all_of(kTimeParts, [&](const char* name) { return Preferences::HasKey(prefix + name); });
    if (!time && stored)
        Preferences::ReportDamage(prefix + kTimeParts[0], fmt::format("and its parts make no date ({})", text));
    return time.value_or(DateTime::Now());
}

TimeSpan FreeBlockLength() {
    return TimeSpan::FromMinutes(RemoteConfig::GetInt("ChestVideoDelay"));
}

// Holds for standard, tutorial and RateMe chests.
bool UnlocksByTime(const Chest& chest) {
    return chest.ThisChestType != Chest::ChestType::Free && chest.ThisChestType != Chest::ChestType::Premium;
}

}  // namespace

ChestManager::ChestManager() {
    // The main menu's first showing already looks for the tutorial chest.
    SetOrder(-50);
}

void ChestManager::Describe(Schema& schema) {
    FIELD(ChestUI);
    FIELD(TutorialPanel);
    FIELD(FreeChest);
    FIELD(StandardChest);
    FIELD(PremiumChest);
    FIELD(TutorialChest);
    FIELD(RateMeChest);
    OPERATION(AddChest);
    OPERATION(OpenCurrentChest);
}

// The newest manager wins: an earlier one is destroyed along with its object, and the new one
// reads its state from preferences in BeforeFirstFrame.
void ChestManager::WhenCreated() {
    if (instance) Scene::Destroy(&instance->Object());
    instance = this;
    Scene::MakePersistent(Object());
}

void ChestManager::BeforeFirstFrame() {
    LoadChests();
}

void ChestManager::EveryFrame() {
    CheckIfCanOpen();
    if (freeBlock) CheckFreeBlock();
}

Chest* ChestManager::ChestOfRarity(int rarity) const {
    switch (rarity) {
        case kFree: return FreeChest;
        case kStandard: return StandardChest;
        case kPremium: return PremiumChest;
        case kTutorial: return TutorialChest;
        default: return nullptr;
    }
}

// Searches by comparing pointers with what ChestOfRarity returns, so the two cannot drift apart
// for the rarities listed here. A chest that matches none of them is kEmpty and would be saved as
// an empty slot.
int ChestManager::RarityOf(const Chest* chest) const {
    for (const int rarity : {kFree, kStandard, kPremium, kTutorial}) {
        if (ChestOfRarity(rarity) == chest) return rarity;
    }
    return kEmpty;
}

// Does nothing when full. A rarity without a chest adds none, but the display is still refreshed
// and the state saved.
void ChestManager::AddChest(int rarity) {
    if (IsFull()) return;
    if (Chest* chest = ChestOfRarity(rarity)) curChests.push_back(chest);
    if (rarity == kStandard || rarity == kTutorial) GameAudioController::PlayStar();
    ChestUI->AssignChestInfo();
    CheckChestCounts();
    SaveChests();
    PlayerData::SaveAll();
}

// Matches by address, and chests of one kind share one asset, so of two equal ones the one nearer
// the front goes. A chest that is not held changes nothing.
void ChestManager::RemoveChest(const Chest& chest) {
    const auto held = std::ranges::find(curChests, &chest, &Ref<Chest>::Get);
    if (held == curChests.end()) return;
    // The timer is the first chest's: opening any other must leave it running.
    if (held == curChests.begin()) isOpening = readyToOpen = false;
    curChests.erase(held);
    CheckChestCounts();
    SaveChests();
}

// Counts afresh from the list, so it has to run after each change to it. UltimateChestCount is the
// number of premium chests.
void ChestManager::CheckChestCounts() {
    const auto kind = [](const Chest* chest) { return chest->ThisChestType; };
    StandardChestCount = std::ranges::count(curChests, Chest::ChestType::Standard, kind);
    UltimateChestCount = std::ranges::count(curChests, Chest::ChestType::Premium, kind);
}

// Works only while a timer runs. The end that Moments::End returns replaces the one held here, and
// the callback stores an end under the prefix that SaveChests and LoadChests use.
void ChestManager::CheckIfCanOpen() {
    if (!isOpening || !CurrentUnlockingChest) return;
    const DateTime now = DateTime::Now();
    thisEndTime = Moments::End(thisEndTime, now, TimeSpan::FromMinutes(CurrentUnlockingChest->MinutesToOpen),
                               "the chest's unlock end", [](DateTime end) { StoreTime("end", end); });
    TimeRemaining = thisEndTime - now;
    // Strictly below zero: a chest with exactly no time left becomes ready on a later frame.
    readyToOpen = TimeRemaining < TimeSpan();
}

// Starts the timer for CurrentUnlockingChest, so one of 240 minutes ends that long from now.
// Without such a chest, a CurrentOpeningChest that unlocks by time becomes ready at once. The
// first check keeps a chest that is already ready from having its wait started over.
void ChestManager::SelectedChestToOpen() {
    if (readyToOpen) return;
    if (CurrentUnlockingChest) {
        isOpening = true;
        TimeRemaining = TimeSpan::FromMinutes(CurrentUnlockingChest->MinutesToOpen);
        thisEndTime = DateTime::Now() + TimeRemaining;
    } else if (CurrentOpeningChest && UnlocksByTime(*CurrentOpeningChest)) {
        readyToOpen = true;
    }
    SaveChests();
    PlayerData::SaveAll();
}

// From here on EveryFrame calls CheckFreeBlock until the end has passed.
void ChestManager::StartFreeChestBlock() {
    nextFreeChestTimeRemaining = FreeBlockLength();
    nextFreeChestEndTime = DateTime::Now() + nextFreeChestTimeRemaining;
    freeBlock = true;
    SaveChests();
}

void ChestManager::CheckFreeBlock() {
    const DateTime now = DateTime::Now();
    nextFreeChestEndTime = Moments::End(nextFreeChestEndTime, now, FreeBlockLength(), "the free chests' block end",
                                        [](DateTime end) { StoreTime("freeEnd", end); });
    nextFreeChestTimeRemaining = nextFreeChestEndTime - now;
    if (nextFreeChestTimeRemaining >= TimeSpan()) return;
    // During a run the message is left out, but the block ends all the same.
    if (!RunIsPlaying()) {
        MessageBox::Show("FREE CHESTS",
                         "Your timer on free chests have reset. Watch new videos now to get more great rewards!");
    }
    FreeChestsOpened = 0;
    // Cleared before saving, so that the next start does not find the block still on; left set, it
    // would also bring the message up again on following frames.
    freeBlock = false;
    SaveChests();
}

void ChestManager::OpenCurrentChest() {
    ChestUI->OpenChest(static_cast<Chest*>(nullptr));
}

// A configured time that is not positive gives way to 240 minutes. HoursToOpen is rounded down and
// MinutesToOpen stays the whole time: 90 minutes give 1 and 90, not 1 and 30.
void ChestManager::RefreshUnlockTime() {
    const int minutes = RemoteConfig::GetInt("ChestOpenTime");
    StandardChest->MinutesToOpen = minutes > 0 ? minutes : kDefaultUnlockMinutes;
    StandardChest->HoursToOpen = StandardChest->MinutesToOpen / kMinutesInHour;
}

// Empty slots are skipped, so the chests close up: standard, empty, premium loads as standard,
// premium.
void ChestManager::LoadChests() {
    curChests.clear();
    for (const char* key : kSlotKeys) {
        if (Chest* chest = ChestOfRarity(Preferences::GetInt(key))) curChests.push_back(chest);
    }
    thisEndTime = LoadTime("end");
    nextFreeChestEndTime = LoadTime("freeEnd");
    // Without a chest both flags are dropped, whatever was stored, as a timer has no meaning then.
    isOpening = Preferences::GetInt("isOpening") != 0 && !curChests.empty();
    readyToOpen = Preferences::GetInt("readyToOpen") != 0 && !curChests.empty();
    freeBlock = Preferences::GetInt("freeBlock") != 0;
    m_Loaded = true;
    // Comes before AssignChestInfo so that the display is set up with the current unlock time.
    RefreshUnlockTime();
    ChestUI->AssignChestInfo();
    CheckChestCounts();
}

void ChestManager::SaveChests() {
    // Saving before loading would overwrite the stored slots with an empty list.
    if (!m_Loaded) return;
    // Writes all four slots, so the last one is emptied when a removal has moved the chests up.
    for (std::size_t slot = 0; slot < kSlotKeys.size(); ++slot) {
        Preferences::SetInt(kSlotKeys[slot], slot < curChests.size() ? RarityOf(curChests[slot]) : kEmpty);
    }
    Preferences::SetInt("isOpening", isOpening);
    Preferences::SetInt("readyToOpen", readyToOpen);
    Preferences::SetInt("freeBlock", freeBlock);
    // With no timer running, the stored end is left alone; CheckIfCanOpen does not look at it
    // until SelectedChestToOpen has set a new one.
    if (isOpening) {
        StoreTime("end", thisEndTime);
    } else {
        for (const char* key : {"hoursRemaining", "minsRemaining", "secsRemaining"}) Preferences::SetInt(key, 0);
    }
    StoreTime("freeEnd", nextFreeChestEndTime);
}
