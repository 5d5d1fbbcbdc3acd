/*
 * Runs one rung of the ladder, from stored values to the reward paid out. `Initialise` and then
 * `InitialiseReward` store a new rung, while `SetData` shows one that is already stored. All of
 * them depend on `Identify`, because the preference keys contain `ID` and the skins' pictures come
 * from the menu. What can be claimed is worked out afresh from the player's tokens and the claimed
 * flag, and a claim sets that flag before the reward is given.
 */
#include "track/events/EventObject.h"

#include "core/GameAudioController.h"
#include "core/Inventory.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "menus/home/MenuEvents.h"
#include "metagame/characters/CharacterData.h"
#include "metagame/characters/HoverboardData.h"
#include "metagame/chests/MenuChests.h"
#include "platform/analytics/Analytics.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "progression/Achievements.h"
#include "run/OptionalObject.h"
#include "run/csNurlaRun.h"
#include "services/RewardType.h"

REGISTER_COMPONENT(EventObject);

namespace {

using Reward = ::RewardType;

// These texts are part of the stored keys, so changing one would cut players off from the values
// they have saved.
constexpr std::string_view kRequirement = "CoinsRequired";
constexpr std::string_view kRewardType = "Reward Type";
constexpr std::string_view kRewardValue = "Reward Value";
/// A damaged amount must not take a balance below zero, or past the end of an integer.
constexpr int kLargestReward = 1'000'000;
/// A board's picture is mostly air.
constexpr float kBoardPictureScale = 1.3f;

}  // namespace

void EventObject::Describe(Schema& schema) {
    FIELD(number);
    FIELD(rewarded);
    FIELD(checkMark);
    FIELD(collectText);
    FIELD(_resetButton);
    FIELD(identification);
    FIELD(rewardAmount);
    FIELD(requirement);
    FIELD(rewardImage);
    FIELD(claimButton);
    FIELD(resetButton);
    FIELD(coinsSprite);
    FIELD(gemsSprite);
    FIELD(hoverboardSprite);
    FIELD(boostSprite);
    FIELD(chestSprite);
}

// The claim button must be set in the asset, while the reset button may be missing.
void EventObject::BeforeFirstFrame() {
    claimButton->onClick.Add(this, &EventObject::ClaimButtonOnClick);
    if (resetButton) resetButton->onClick.Add(this, &EventObject::ResetLock);
}

void EventObject::Initialise(MenuEvents* eventsMenu, int id, int tokensRequired) {
    // This comes first because the key on the next line needs `ID`, and because `MoveBareKeys`
    // takes a stored requirement under the new key as a sign that the move is done.
    Identify(eventsMenu, id);
    Preferences::SetInt(Key(kRequirement), tokensRequired);
}

// Call it after `Initialise`: the keys need `ID`, and a skin's picture is taken from
// `_eventsMenu`. A reward that is refused is not stored.
void EventObject::InitialiseReward(Reward type, int amount) {
    if (!ShowPicture(type)) throw std::out_of_range(fmt::format("{} is not an event's reward", EnumName(type)));
    Preferences::SetInt(Key(kRewardType), static_cast<int>(type));
    SetRewardAmount(amount);
}

void EventObject::SetData(MenuEvents* eventsMenu, int id) {
    Identify(eventsMenu, id);
    ShowPicture(RewardType());
    rewardAmount->text = std::to_string(RewardValue());
    InitialiseClaimButton();
}

void EventObject::InitialiseClaimButton() {
    if (requirement) requirement->text = std::to_string(CoinsRequired());
    // Reaching a rung and claiming it are shown apart. With 50 tokens required, 60 held and the
    // reward already claimed, the check mark is on and the claim button off.
    if (PlayerData::Tokens() >= CoinsRequired()) ShowReached(true);
    ShowClaimButton(CanClaim());
}

void EventObject::ClaimButtonOnClick() {
    if (!CanClaim()) return;
    // The flag is set before anything is awarded, so a second tap stops at `CanClaim`. It is also
    // in place when `AwardPlayer` ends by saving.
    SetUnlocked(true);
    ShowClaimButton(false);
    Analytics::LogEvent(fmt::format("EventItem_{}", ID), "ClaimButton",
                        fmt::format("{}_{}", EnumName(RewardType()), RewardValue()));
    AwardPlayer();
    GameAudioController::PlayPowerupPickup();
}

void EventObject::ResetLock() {
    ShowReached(false);
    SetUnlocked(false);
    // `CanClaim` reads the claimed flag, so this must follow `SetUnlocked`. With enough tokens the
    // button comes back at once.
    ShowClaimButton(CanClaim());
    SwitchIfSet(_resetButton, false);
}

bool EventObject::Unlocked() const {
    return PlayerData::GetBoolSecure(UnlockedKey());
}

void EventObject::SetUnlocked(bool unlocked) {
    // The old flag has to be read before the next line overwrites it. Only the change from
    // unclaimed to claimed touches the marks; clearing the flag leaves them to the caller.
    if (unlocked && !Unlocked()) ShowReached(true);
    PlayerData::SetBoolSecure(UnlockedKey(), unlocked);
}

bool EventObject::CanClaim() const {
    return !Unlocked() && PlayerData::Tokens() >= CoinsRequired();
}

int EventObject::CoinsRequired() const {
    return Preferences::GetIntInRange(Key(kRequirement), 0, {0, PlayerData::LargestCount});
}

// The stored number is cast unchecked, so whoever switches on the result needs a default case for
// values that are no event reward.
Reward EventObject::RewardType() const {
    return static_cast<Reward>(Preferences::GetInt(Key(kRewardType)));
}

int EventObject::RewardValue() const {
    return Preferences::GetIntInRange(Key(kRewardValue), 0, {0, kLargestReward});
}

// The amount is stored and shown as given; the limit is applied when `RewardValue` reads it back.
void EventObject::SetRewardAmount(int amount) {
    rewardAmount->text = std::to_string(amount);
    Preferences::SetInt(Key(kRewardValue), amount);
}

Vec2 EventObject::Position() const {
    return ui::Rect::Of(Object()).AnchoredPosition();
}

void EventObject::SetPosition(Vec2 position) {
    ui::Rect::Of(Object()).SetAnchoredPosition(position);
}

std::string EventObject::DisplayName() const {
    return Object().Name() + " (EventObject)";
}

std::string EventObject::Key(std::string_view value) const {
    return KeyOf(DisplayName(), value);
}

// For an object named "Tier" with `ID` 3, the requirement is under "Tier (EventObject):
// CoinsRequired - 3" and the claimed flag under "Tier (EventObject): 3 Unlocked". Renaming the
// object therefore changes its keys.
std::string EventObject::KeyOf(std::string_view owner, std::string_view value) const {
    return fmt::format("{}: {} - {}", owner, value, ID);
}

std::string EventObject::UnlockedKey() const {
    return UnlockedKeyOf(DisplayName());
}

std::string EventObject::UnlockedKeyOf(std::string_view owner) const {
    return fmt::format("{}: {} Unlocked", owner, ID);
}

// `ID` counts from zero and the label from one, so `ID` 3 is shown as 4. The keys can be moved
// only once `ID` is known.
void EventObject::Identify(MenuEvents* eventsMenu, int id) {
    _eventsMenu = eventsMenu;
    ID = id;
    identification->text = std::to_string(ID + 1);
    MoveBareKeys();
}

/// Before its keys carried the display text, a tier was stored under its bare name; such a ladder moves over once.
void EventObject::MoveBareKeys() const {
    const std::string& bare = Object().Name();
    // A requirement under the new key means that the rung has moved or was created anew, and none
    // under the bare key means that there is nothing to move.
    if (Preferences::HasKey(Key(kRequirement)) || !Preferences::HasKey(KeyOf(bare, kRequirement))) return;
    for (const std::string_view value : {kRequirement, kRewardType, kRewardValue}) {
        Preferences::SetInt(Key(value), Preferences::GetInt(KeyOf(bare, value)));
        Preferences::DeleteKey(KeyOf(bare, value));
    }
    // Only a set flag is copied, and the bare one remains. It cannot undo a later `ResetLock`,
    // since the check above ends the method once the new requirement exists.
    if (PlayerData::GetBoolSecure(UnlockedKeyOf(bare))) PlayerData::SetBoolSecure(UnlockedKey(), true);
}

/// False, with the picture unchanged, for a reward that is not an event's.
bool EventObject::ShowPicture(Reward type) {
    rewardImage->Object().SetActive(true);
    // A reference, so each case below replaces the image's own sprite.
    TexturePtr& picture = rewardImage->sprite;
    switch (type) {
        case Reward::EventCoins: picture = coinsSprite; break;
        case Reward::EventGems: picture = gemsSprite; break;
        case Reward::EventHoverboard: picture = hoverboardSprite; break;
        case Reward::EventBoost: picture = boostSprite; break;
        case Reward::EventChest: picture = chestSprite; break;
        case Reward::EventHoverboardSkin: picture = _eventsMenu->hoverboardSkinSprite; break;
        case Reward::EventCharacterSkin: picture = _eventsMenu->characterSkinSprite; break;
        default: return false;
    }
    // The scale is written for every reward, so an image that last showed a board returns to
    // normal size.
    rewardImage->Object().SetLocalScale(Vec3(type == Reward::EventHoverboardSkin ? kBoardPictureScale : 1));
    return true;
}

void EventObject::ShowReached(bool reached) {
    SwitchIfSet(number, !reached);
    SwitchIfSet(rewarded, reached);
    SwitchIfSet(checkMark, reached);
}

void EventObject::ShowClaimButton(bool shown) {
    claimButton->Object().SetActive(shown);
    SwitchIfSet(collectText, shown);
}

void EventObject::AwardPlayer() {
    GameAudioController::PlayUIUnlock();
    // Read through `RewardValue`, so the amount stays between 0 and `kLargestReward` whatever was
    // stored.
    const int value = RewardValue();
    switch (RewardType()) {
        // Earn logs "coins" and "gems"; the boards' event is the ladder's own, and a boost has none.
        case Reward::EventCoins: Inventory::Earn(Goods::Coins, value); break;
        case Reward::EventGems: Inventory::Earn(Goods::Gems, value); break;
        case Reward::EventHoverboard:
            Inventory::Add(Goods::Hoverboards, value);
            Analytics::Earn("hoverboards", value);
            break;
        case Reward::EventBoost: Inventory::Add(Goods::SuperBoosts, value); break;
        case Reward::EventChest: AwardChest(); break;
        case Reward::EventHoverboardSkin: AwardHoverboard(); break;
        case Reward::EventCharacterSkin: AwardCharacter(); break;
        default: break;
    }
    Analytics::LogEvent(fmt::format("Event_Prize_Earned_{}", ID));
    NMenuManager::Manager->topBarManager->UpdateTopBar();
    PlayerData::SaveAll();
}

void EventObject::AwardHoverboard() {
    HoverboardData* board = HoverboardData::GetDataForID(_eventsMenu->hoverboardIndex);
    // A board that is unknown or already owned is replaced by a chest, so the claim still gives
    // something.
    if (!board || board->IsUnlocked()) return AwardChest();
    Analytics::LogEvent("Event_Award", "Hoverboard", board->Name);
    Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
    board->UnlockAndSelect();
}

void EventObject::AwardCharacter() {
    CharacterData* character = CharacterData::GetDataForID(_eventsMenu->characterCostumeIndex);
    if (!character) return AwardChest();
    // Remembered before `UnlockAndSelect` can change it, because the chest at the end depends on
    // how things stood before the award.
    const bool owned = character->isUnlocked;
    if (owned) {
        character->SetAsSelected();
    } else {
        Analytics::LogEvent("Event_Award", "Character", character->Name);
        Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
        character->UnlockAndSelect();
    }
    // The selected character has changed in both branches, so the runner is built again before any
    // chest is given.
    csNurlaRun::Instance->CreateCharacter(false, true);
    if (owned) AwardChest();
}

void EventObject::AwardChest() {
    NMenuManager::Manager->m_ChestMenu->AwardFreeChest();
    Analytics::Earn("Gem_Chest", RewardValue());
}
