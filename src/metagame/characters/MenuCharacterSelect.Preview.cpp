// The model, the stat panel and the labels of the entry that is shown.

#include "metagame/characters/MenuCharacterSelect.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "menus/MenuHelpers.h"
#include "metagame/characters/HoverboardData.h"
#include "platform/animation/Animation.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "run/props/KelvoCharaceBikeManager.h"
#include "run/props/KelvoCharacterAssetData.h"
#include "services/rewards/MVCharacterRewards.h"

namespace {

constexpr int kInterfaceLayer = 5;
constexpr int kIdleClips = 4;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFromScale = 0.7f;
// Index of the boost in a record's `powerups`, and so of its row in the stat panel.
constexpr int kBoostSlot = 4;

using Models = std::vector<Ref<KelvoCharacterAssetData>>;

/// Also loads the neighbours in the list, so that browsing does not stall.
SceneObject* MakeModel(const Models& models, int id, SceneObject& holder) {
    const int count = models.size();
    // The list wraps at both ends, and adding `count` keeps the left neighbour from going
    // negative. With six models, id 0 loads 0, 1 and 5, and id 5 loads 5, 0 and 4. The list must
    // not be empty, as its size is the divisor.
    for (const int near : {id, id + 1, id + count - 1}) {
        if (!models.at(near % count)->IsLoaded()) models[near % count]->Load();
    }
    const SceneObject* original = models[id]->ObjectData();
    // Callers must accept null, which leaves the holder empty and its scale unchanged.
    if (!original) return nullptr;
    SceneObject& model = Scene::Instantiate(*original, holder);
    Menus::MoveToLayer(model, kInterfaceLayer);
    // The pop scales the holder and not the model, so the model keeps its own scale. It grows from
    // 0.7 to 1 in 0.3 seconds, slightly overshooting on the way.
    holder.SetLocalScale(Vec3(kPopFromScale));
    ui::TweenScale(holder, kPopSeconds, Vec3(1), ui::Ease::OutBack);
    return &model;
}

std::string RandomIdleClip() {
    return fmt::format("Idle_Inter{}", Random::Range(1, kIdleClips + 1));
}

// With a count of 2, bars 0 and 1 are shown and the rest hidden. A count beyond the list shows
// them all, and zero shows none.
void ShowFirst(const std::vector<Ref<ui::Image>>& bars, int count) {
    for (int i = 0; i < std::ssize(bars); ++i) bars[i]->Object().SetActive(i < count);
}

// The position in `ticks` is the record's id, so ids must run from 0 without a gap, or
// GetDataForType throws. `locks` must be at least as long as `ticks`, or `at` throws.
template <class Record>
void ShowMarks(const std::vector<Ref<SceneObject>>& ticks, const std::vector<Ref<SceneObject>>& locks) {
    for (int id = 0; id < std::ssize(ticks); ++id) {
        Record& record = *Record::GetDataForType(id);
        ticks[id]->SetActive(record.IsUnlocked() && record.IsEquipped());
        locks.at(id)->SetActive(!record.IsUnlocked());
    }
}

void Write(std::initializer_list<ui::Text*> labels, const std::string& text) {
    for (ui::Text* label : labels) label->text = text;
}

/// Beside the video button, the equip button gives up half of its row.
void PlaceEquipButton(SceneObject& button, bool besideVideo) {
    // Size and position are set in both cases, because the same button serves one character after
    // another.
    ui::Rect& rect = ui::Rect::Of(button);
    rect.size = besideVideo ? Vec2(250, 100) : Vec2(400, 100);
    rect.SetAnchoredPosition(besideVideo ? Vec2(-150, -50) : Vec2(0, -50));
}

}  // namespace

void MenuCharacterSelect::DestroyModel() {
    if (!bikeOrCharacter) return;
    // Hiding takes the old model off the screen at once, whenever the destruction itself takes
    // effect.
    bikeOrCharacter->SetActive(false);
    Scene::Destroy(bikeOrCharacter);
    bikeOrCharacter = nullptr;
}

void MenuCharacterSelect::MakeCharacter(int id) {
    GameAudioController::PlayDodge();
    DestroyModel();
    // A costume survives only while the same character is shown again. The clearing must come
    // before MakeModel, which then loads the new character and its neighbours.
    if (id != prevCharSelected) {
        CharacterBikeManager->ClearCharacters();
        prevCharSelected = id;
        prevCharacterCostumeSelected = 0;
    }
    bikeOrCharacter = MakeModel(CharacterBikeManager->characters, id, *CharacterHolder);
    if (bikeOrCharacter) bikeOrCharacter->Get<Animation>()->Play(RandomIdleClip());
    SetUpUpgrades(id);
    SetEquipText(id, true);
}

// Choosing the board that is already shown equips it if it is owned. A locked one is merely shown
// again, so browsing never spends anything.
void MenuCharacterSelect::MakeBike(int id) {
    GameAudioController::PlayDodge();
    DestroyModel();
    if (id != prevBikeSelected) {
        CharacterBikeManager->ClearHoverboards();
        prevBikeSelected = id;
        prevBikeCostumeSelected = 0;
    } else if (HoverboardData::GetDataForType(id)->IsUnlocked()) {
        EquipShownBoard();
    }
    bikeOrCharacter = MakeModel(CharacterBikeManager->hoverboards, id, *CharacterBikeHolder);
    // Comes after the possible equipping above, so that the ticks and labels show its result.
    SetEquipText(id, false);
}

// Meant to be called repeatedly: nothing happens while a clip plays, and once it has ended the
// model blends into another random idle clip.
void MenuCharacterSelect::KeepModelMoving() {
    Animation* animation = bikeOrCharacter ? bikeOrCharacter->Get<Animation>() : nullptr;
    if (animation && !animation->IsPlaying()) animation->CrossFade(RandomIdleClip());
}

// Visits every record and not only the shown one, because all of them share one set of widgets.
// The others are given an empty row, which makes them let go of it.
void MenuCharacterSelect::SetUpUpgrades(int id) {
    for (CharacterData* record : CharacterData::CharacterDataList) {
        const bool shown = record->CharacterId == id;
        for (std::size_t slot = 0; slot < record->powerups.size(); ++slot) {
            // Referring to the base part means that the assignment replaces only the widgets; the
            // slot's levels and prices stay.
            CharacterData::StatRow& row = record->powerups[slot];
            row = shown && slot < StatRows.size() ? StatRows[slot] : CharacterData::StatRow();
            // The boost row is bound like the others, but its bars do not follow the character's
            // bar counts.
            if (slot == kBoostSlot) continue;
            ShowFirst(row.FullLevels, record->GreenBarsToShow);
            ShowFirst(row.EmptyLevels, record->GreyBarsToShow);
        }
    }
}

void MenuCharacterSelect::SetEquipText(int id, bool FromCharacter) {
    if (FromCharacter) {
        SetCharacterText(*CharacterData::GetDataForType(id));
        ShowMarks<CharacterData>(CharacterTicks, CharacterLocks);
    } else {
        SetBoardText(*HoverboardData::GetDataForType(id));
        ShowMarks<HoverboardData>(HoverboardTicks, HoverboardLocks);
    }
    // Copied last, since several branches write only the first label; it also overrides what a
    // branch wrote to the second.
    PriceOrEquipped2->text = PriceOrEquipped->text;
}

void MenuCharacterSelect::SetCharacterText(CharacterData& character) {
    const bool owned = character.IsEquipped() || character.IsUnlocked();
    // A house character is neither owned nor for sale, so it shows no currency icon and gets the
    // building hint instead of a price.
    const bool forSale = !owned && !character.isHouseUnlockable;
    const Goods currency = character.Currency();
    SelectedName->text = character.Name;
    SelectedDescription->text = character.Description;
    EquippedTick->SetActive(character.IsEquipped());
    CoinIcon->SetActive(forSale && currency == Goods::Coins);
    // The icon names mislead: this one marks character tokens, and the next one marks keys.
    PremiumCurrencyIcon->SetActive(forSale && currency == Goods::CharacterTokens);
    IAPCurrencyIcon->SetActive(forSale && currency == Goods::Keys);
    const bool hasBonus = !owned && character.MultiplierBonus >= 1;
    // The empty text clears the bonus left by the character shown before.
    MultiplierText->text = hasBonus ? fmt::format("+{} MULTIPLIER", character.MultiplierBonus) : "";

    const std::string price = Numbers::Grouped(character.Cost());
    if (character.IsEquipped()) {
        Write({EquipText, EquipTextHoverboard}, "Equipped");
    } else if (owned) {
        Write({PriceOrEquipped, EquipText, EquipText2, EquipTextHoverboard}, "Equip");
    } else if (!forSale) {
        Write({PriceOrEquipped, PriceOrEquipped2, EquipText, EquipText2}, "Finish Building Houses To Unlock");
    } else if (currency == Goods::Keys) {
        Write({PriceOrEquipped, EquipText, EquipText2, EquipTextHoverboard}, price);
    } else if (currency == Goods::CharacterTokens) {
        // Tokens in hand stand before the price: 12 held against a price of 50 reads "12 / 50".
        PriceOrEquipped->text = fmt::format("{} / {}", GameData::CharacterTokens, price);
    } else {
        PriceOrEquipped->text = price;
    }

    // OfferVideo must stay last in this chain, because it also writes the video label and the
    // reward index. Characters that are owned or priced in keys never reach it.
    const bool byVideo = forSale && currency != Goods::Keys && OfferVideo(character);
    WatchVideoEquipButton->Object().SetActive(byVideo);
    PlaceEquipButton(EquipButton->Object(), byVideo);
    // The boards page's price icons follow the character: a coin mark only beside a plain purchase.
    HBCoinIcon->SetActive(forSale && currency != Goods::Keys && !byVideo);
    HBPremiumCurrencyIcon->SetActive(false);
}

bool MenuCharacterSelect::OfferVideo(const CharacterData& character) {
    const auto& rungs = Morvanix::Rewards::MVCharacterRewards::Instance->characterRewards;
    // Searching from the end lets the last reward win if a character has several. On an empty list
    // the index starts at -1 and the loop is skipped.
    for (int index = rungs.size() - 1; index >= 0; --index) {
        if (rungs[index].characterID != character.CharacterId) continue;
        // Kept for WatchVideoPress; when no reward matches, the former index stays.
        characterRewardID = index;
        watchVideoCharacterText->text =
            fmt::format("Watch Video \n {} / {}", rungs[index].videosWatched, rungs[index].videosToWatch);
        return true;
    }
    return false;
}

void MenuCharacterSelect::SetBoardText(HoverboardData& board) {
    const bool owned = board.IsEquipped() || board.IsUnlocked();
    HoverboardName->text = board.Name;
    HoverboardDescription->text = board.Description;
    HoverboardEquippedTick->SetActive(board.IsEquipped());
    // A board costs either coins or keys, so one flag picks the icon, and an owned board shows
    // neither.
    HBCoinIcon->SetActive(!owned && !board.isPremiumCurrency);
    HBPremiumCurrencyIcon->SetActive(!owned && board.isPremiumCurrency);
    if (owned) {
        Write({EquipTextHoverboard, EquipText, EquipText2}, board.IsEquipped() ? "Equipped" : "Equip");
    } else {
        const std::string price = Numbers::Grouped(board.Cost());
        Write({PriceOrEquipped, EquipText, EquipText2, EquipTextHoverboard, PriceOrEquippedHoverboard}, price);
    }
}
