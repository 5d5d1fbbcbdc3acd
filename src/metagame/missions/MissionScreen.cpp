/*
 * Handles the three mission slots, paid skipping, the rank display and the slides of the screen's
 * objects. Slots hold indices into Mission::OneStarMissions, and settling replaces those indices,
 * so a mission has to be drawn and its completion noted before UpdateCurrentMissionSet, and looked
 * up again afterwards. Data is settled and saved at once, while the tabs and the rank catch up
 * through routines. Ranks wait in m_ProgressQueue, which a single routine empties.
 */
#include "metagame/missions/MissionScreen.h"

#include <fmt/format.h>

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/helpers/DWUtility.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "metagame/MenuTime.h"
#include "metagame/missions/MissionBadges.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Mission.h"

namespace {

// Seconds.
constexpr float kFirstTabDelay = 0.5f;
constexpr float kNextTabDelay = 0.3f;
constexpr float kBadgeDelay = 0.5f;

int SlotIndex(int slot) {
    return slot == 0 ? Mission::CurrentMissionA : slot == 1 ? Mission::CurrentMissionB : Mission::CurrentMissionC;
}

int SkipPrice(const Mission& mission) {
    return mission.Stars() * GameConstants::PricePerMissionStar;
}

void ReplaceBadge(Ref<SceneObject>& badge, SceneObject& parent, int shownRank) {
    Scene::Destroy(badge);
    badge = &Scene::Instantiate(*MissionBadges::Instance->GetBadgeAtLevel(shownRank), parent);
    badge->SetActive(true);
    // The number is optional; a badge without a text child is used as it is.
    if (auto* number = badge->GetInChildren<ui::Text>()) number->text = std::to_string(shownRank);
}

}  // namespace

void MissionScreen::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(MissionTabs);
    FIELD(CurrentMultiplierStarObject);
    FIELD(LeftBadgeParent);
    FIELD(RightBadgeParent);
    FIELD(RankText);
    FIELD(RankStarsText);
    FIELD(RankFill);
    FIELD(PanelObject);
    FIELD(YOffscreenOffset);
    OPERATION(FinishMissionAOnClick);
    OPERATION(FinishMissionBOnClick);
    OPERATION(FinishMissionCOnClick);
}

Mission& MissionScreen::MissionInSlot(int slot) {
    return Mission::OneStarMissions.at(SlotIndex(slot));
}

void MissionScreen::RecordPlaces(std::initializer_list<SceneObject*> fromBelow) {
    const auto record = [this](SceneObject* object, float offset) {
        // Null objects are skipped. With an offset of 10, a panel resting at height 0 waits at 10
        // and an object from below at -10.
        if (object) m_Sliders.push_back({object, object->LocalPosition(), object->LocalPosition() + Axis::Up * offset});
    };
    record(PanelObject, YOffscreenOffset);
    for (SceneObject* object : fromBelow) record(object, -YOffscreenOffset);
}

Routine MissionScreen::AnimatedShow() {
    MissionsAnimating = true;
    for (const Slider& slider : m_Sliders) {
        slider.object->SetLocalPosition(slider.away);
        DWUtility::TweenPositionEaseInOut(slider.object, TWEEN_POSITION_TIME, slider.place);
    }
    co_await GameData::waitForPoint4Seconds;
    MissionsAnimating = false;
}

Routine MissionScreen::AnimatedHide(std::function<void()> finishAction) {
    MissionsAnimating = true;
    for (const Slider& slider : m_Sliders) {
        DWUtility::TweenPositionEaseInOut(slider.object, TWEEN_POSITION_TIME, slider.away);
    }
    co_await GameData::waitForPoint4Seconds;
    MissionsAnimating = false;
    finishAction();
    // Put back after finishAction has had its chance to leave the screen. A later Show that does
    // not call AnimatedShow relies on finding everything in place.
    for (const Slider& slider : m_Sliders) slider.object->SetLocalPosition(slider.place);
}

void MissionScreen::FinishMission(int slot) {
    // While a slide-in is pending, the slot already holds the next mission but the tab still shows
    // the old one, so a press would skip a mission the player has not seen.
    if (SlotIndex(slot) >= Mission::MissionCount || MissionTabs[slot].IsAnimating || m_SlideIns[slot].IsRunning())
        return;
    SkipMission(MissionInSlot(slot), slot);
}

void MissionScreen::SkipMission(Mission& mission, int slot) {
    if (mission.IsComplete() || MessageBox::IsShowingDialog()) return;
    // The answer comes later, when the screen may be gone, hence the Ref that is tested first. The
    // coins are also checked at that time, not when the question is asked.
    const auto skip = [screen = Ref<MissionScreen>(this), &mission, slot](MsgBoxResponse answer) {
        if (answer != MsgBoxResponse::Yes || !screen) return;
        if (GameData::localCoinsToSpend < SkipPrice(mission)) {
            return MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins to skip this mission.");
        }
        screen->SkipMissionAfterPopup(mission, slot);
    };
    MessageBox::Show("Are You Sure? ",
                     fmt::format("Are you sure you want to skip this mission for {} Coins?", SkipPrice(mission)),
                     MsgBoxType::YesNo, skip);
}

void MissionScreen::SkipMissionAfterPopup(Mission& mission, int slot) {
    const auto paid = NMenuManager::Manager->CanSpendAmountAndPurchase(SkipPrice(mission));
    if (paid != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) return;
    // Skipping means filling the progress up to the goal, so the mission then settles, and pays
    // its stars, like one that was played.
    mission.SetProgress(mission.Goal());
    // Settling flushes the store, and the payment must not get there without the mission.
    mission.Save();
    UpdateMissionTab(slot);
    // Read after UpdateMissionTab has settled the mission, so that the new rank is queued.
    QueueProgress(Mission::CurrentRank);
    WhenCoinsChanged();
    PlayerData::SaveAll();
}

void MissionScreen::UpdateMissionTab(int slot) {
    MissionTabs[slot].UpdateWithMission(MissionInSlot(slot), true);
    if (!MissionInSlot(slot).IsComplete()) return;
    Mission::UpdateCurrentMissionSet();
    MissionTabs[slot].AnimateComplete(MissionInSlot(slot));
}

void MissionScreen::SettleAllSlots() {
    // Noted before the slots move on, since afterwards MissionInSlot returns the successors.
    std::array<bool, kSlots> wasDone{};
    for (int slot = 0; slot < kSlots; ++slot) {
        m_SlideIns[slot].Stop();
        MissionTabs[slot].UpdateWithMission(MissionInSlot(slot), true);
        wasDone[slot] = MissionInSlot(slot).IsComplete();
    }
    // The routine has to stop before the queue is cleared: it reads and pops the front after its
    // wait, and would otherwise do so on an empty queue.
    m_Progress.Stop();
    m_ProgressQueue.clear();
    // Draws the rank and stars from before the settling; the queued entries bring in the new ones.
    SetMultiplierText(Mission::CurrentRank);
    Mission::UpdateCurrentMissionSet();

    float wait = kFirstTabDelay;
    for (int slot = 0; slot < kSlots; ++slot) {
        // With slots A and C done, A slides at 0.5 seconds and C at 0.8; B is passed over without
        // adding to the wait.
        if (!wasDone[slot]) continue;
        m_SlideIns[slot] = StartRoutine(SlideIn(slot, wait));
        // All missions are settled by now, so each entry carries the same final rank; the star
        // still pulses once per finished mission.
        QueueProgress(Mission::CurrentRank);
        wait += kNextTabDelay;
    }
    Mission::SaveRank();
    PlayerData::SaveAll();
}

Routine MissionScreen::SlideIn(int slot, float wait) {
    co_await WaitSeconds(wait);
    MissionTabs[slot].AnimateComplete(MissionInSlot(slot));
}

void MissionScreen::QueueProgress(int rank) {
    m_ProgressQueue.push_back(rank);
    if (!m_Progress.IsRunning()) m_Progress = StartRoutine(UpdateProgressBar());
}

Routine MissionScreen::UpdateProgressBar() {
    // An entry is popped only after it is shown. Ranks pushed meanwhile are picked up by this same
    // loop, so QueueProgress need not start a second routine.
    for (; !m_ProgressQueue.empty(); m_ProgressQueue.pop_front()) {
        StartRoutine(ScaleUpDown(CurrentMultiplierStarObject, UnpausedDelta));
        for (float time = 0; time < kBadgeDelay && !RunIsPlaying(); time += UnpausedDelta()) {
            co_await GameData::waitForEndOfFrame;
        }
        SetMultiplierText(m_ProgressQueue.front());
    }
}

void MissionScreen::SetMultiplierText(int currentRank) {
    // Ranks count from 0 but badges from 1: rank 0 shows badges 1 and 2.
    ReplaceBadge(leftBadge, *LeftBadgeParent, currentRank + 1);
    ReplaceBadge(rightBadge, *RightBadgeParent, currentRank + 2);
    const Mission::Rank& rank = Mission::Ranks.at(currentRank);
    RankText->text = rank.Name;
    // The star count is always the present one, whichever rank is passed in.
    RankStarsText->text = fmt::format("{} / {}", Mission::StarsInRank, rank.StarsInLevel);
    RankFill->fillAmount = static_cast<float>(Mission::StarsInRank) / rank.StarsInLevel;
    WhenCoinsChanged();
}
