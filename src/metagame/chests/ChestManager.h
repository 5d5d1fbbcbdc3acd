#pragma once

#include <vector>

#include "metagame/chests/Chest.h"
#include "platform/device/DateTime.h"

class MenuChests;

/// The chests that the player holds, the unlock timer of the first of them, and the pause between rounds of free
/// chests. Times are local and absolute, so they run on while the app is closed. Every change is stored at once.
class ChestManager : public Component {
public:
    static constexpr int kMaxChests = 4;
    /// What `AddChest` takes and the saved slots hold.
    enum Rarity { kEmpty, kFree, kStandard, kPremium, kTutorial };

    static inline Ref<ChestManager> instance;

    ChestManager();
    void Describe(Schema& schema) override;

    /// Does nothing while the slots are full.
    void AddChest(int rarity);
    /// Takes a chest that is being opened out of the slots, if it is held, and ends its unlock.
    void RemoveChest(const Chest& chest);
    bool IsFull() const { return curChests.size() >= kMaxChests; }
    void CheckChestCounts();
    /// Refreshes `TimeRemaining` and `readyToOpen` while a chest is unlocking.
    void CheckIfCanOpen();
    /// Starts the timer of `CurrentUnlockingChest`.
    void SelectedChestToOpen();
    void SetThisChestToOpen(Chest* chest) { CurrentOpeningChest = chest; }
    void StartFreeChestBlock();
    /// Opens the first held chest.
    void OpenCurrentChest();
    /// Takes the standard chest's unlock time from the remote configuration.
    void RefreshUnlockTime();
    void LoadChests();
    /// Does not flush the store.
    void SaveChests();

    Ref<MenuChests> ChestUI;
    Ref<SceneObject> TutorialPanel;
    Ref<Chest> FreeChest, StandardChest, PremiumChest, TutorialChest, RateMeChest;

    std::vector<Ref<Chest>> curChests;
    int StandardChestCount = 0, UltimateChestCount = 0;
    Ref<Chest> CurrentOpeningChest;    ///< The one that the next opening shows.
    Ref<Chest> CurrentUnlockingChest;  ///< The one whose timer the screen shows and starts.
    bool isOpening = false;            ///< That timer has been started.
    bool readyToOpen = false;
    DateTime thisEndTime;
    TimeSpan TimeRemaining;

    int FreeChestsOpened = 0;  ///< Since the app started or the last block ended.
    bool freeBlock = false;
    DateTime nextFreeChestEndTime;
    TimeSpan nextFreeChestTimeRemaining;

    int FirstChest = 0;  ///< The tutorial chest has been handed out.
    int OpenedFirstChest = 0;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void WhenPaused(bool) override { SaveChests(); }
    void WhenQuitting() override { SaveChests(); }

    Chest* ChestOfRarity(int rarity) const;
    int RarityOf(const Chest* chest) const;
    void CheckFreeBlock();

    bool m_Loaded = false;
};
