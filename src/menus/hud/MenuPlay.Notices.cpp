// The box that drops down with news, and the rows that spell the word of the day.

#include "menus/hud/MenuPlay.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/helpers/DWUtility.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "progression/DailyTaskManager.h"

namespace {

/// Seconds from the start of one notice's way up to the next one's way down.
constexpr float kNoticeGapSeconds = 0.8f;

}  // namespace

// Leaves both word fields empty, which is how FillNotificationBox tells a plain notice from a
// letter notice.
void MenuPlay::ShowNotification(const std::string& title, const std::string& description) {
    Queue({title, description, {}, {}});
}

void MenuPlay::DisplayLetterNotification() {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // Without a word there is nothing to spell, and the empty field would turn this into a plain
    // notice with no text.
    if (hunt.m_CurrentWord.empty()) return;
    Queue({{}, {}, Strings::ToUpper(hunt.m_CurrentWord), Strings::ToUpper(hunt.GetCurrentProgress())});
}

void MenuPlay::Queue(Notification notification) {
    // Pushed before the routine starts, because its loop ends on an empty queue. While a routine
    // is running, its loop picks the new entry up, so two never move the box at once.
    notificationQueue.push_back(std::move(notification));
    if (!currentlyShowingNotification) m_DropDown = StartRoutine(DropDownNotification());
}

void MenuPlay::ClearNotifications() {
    // Stopping the routine skips its last line, so the flag is cleared by hand below; left true,
    // it would keep Queue from starting another. The tween is stopped before the box is put back,
    // or it would go on moving it.
    m_DropDown.Stop();
    notificationQueue.clear();
    currentlyShowingNotification = false;
    ui::StopTween(*NotificationObject, ui::TweenKind::Position);
    NotificationObject->SetLocalPosition(OrigNotificationPos);
}

Routine MenuPlay::DropDownNotification() {
    currentlyShowingNotification = true;
    while (!notificationQueue.empty()) {
        FillNotificationBox(notificationQueue.front());
        // Popped only after the box is filled, since FillNotificationBox reads the entry through a
        // reference.
        notificationQueue.pop_front();
        DWUtility::TweenPositionEaseInOut(NotificationObject, TWEEN_POSITION_TIME, NotificationDropDownPos);
        co_await GameData::waitFor6Seconds;
        DWUtility::TweenPositionEaseInOut(NotificationObject, TWEEN_POSITION_TIME, OrigNotificationPos);
        co_await WaitSeconds(kNoticeGapSeconds);
    }
    // OnUpdate hides the box once this is false. It comes after the gap, which gives the last
    // notice time to move up in sight.
    currentlyShowingNotification = false;
}

void MenuPlay::FillNotificationBox(const Notification& notification) {
    const std::string& word = notification.WordOfTheDayBlack;
    NotificationTitle->text = notification.Title;
    NotificationDescription->text = notification.Description;
    NotificationDescription->Object().SetActive(word.empty());
    WoDBack->SetActive(!word.empty());
    WoDFront->SetActive(!word.empty());
    if (word.empty()) return;
    // The length of the progress string is the number of letters found. For CAT with progress CA
    // that is 2: the front row shows C and A in white and T in the clear colour, over a back row
    // that spells the whole word.
    const std::size_t found = notification.WordOfTheDayWhite.size();
    Spell(m_LettersBack, *WoDBack, word, 0, WoDBackColour, WoDBackColour);
    Spell(m_LettersFront, *WoDFront, word, found, Colors::White, Colors::Clear);
}

void MenuPlay::PauseShowLetters() {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    PauseWoDBack->SetActive(DailyTaskManager::SpawningLetters);
    if (!DailyTaskManager::SpawningLetters) return;
    PauseWoDFront->SetActive(true);
    // One row does the work of two here, with found and missing letters told apart by colour.
    Spell(m_PauseLetters, *PauseWoDFront, Strings::ToUpper(hunt.m_CurrentWord), hunt.m_WordLetterIndex, WoDFrontColour,
          WoDBackColour);
}

void MenuPlay::Spell(LetterRow& row, SceneObject& parent, const std::string& word, std::size_t found, Color foundColour,
                     Color missingColour) {
    while (row.size() < word.size()) row.push_back(&Scene::Instantiate(*LetterPrefab, parent));
    // Rows grow but never shrink. After a five-letter word, a three-letter one reuses the first
    // three letters and hides the other two.
    for (std::size_t i = 0; i < row.size(); ++i) {
        SceneObject& letter = *row[i];
        letter.SetActive(i < word.size());
        if (i >= word.size()) continue;
        const Color colour = i < found ? foundColour : missingColour;
        letter.GetInChildren<ui::Text>()->text = word[i];
        // The graphic is kept opaque and the colour's alpha goes to the rect, so that it is not
        // applied twice.
        letter.Get<ui::Graphic>()->color = colour.WithAlpha(1);
        ui::Rect::Of(letter).opacity = colour.a;
    }
}

void MenuPlay::MakeLetters(LetterRow& row, SceneObject& parent) {
    const auto longer = [](std::string_view a, std::string_view b) { return a.size() < b.size(); };
    // Needs at least one entry in Words, as the maximum of an empty range is undefined.
    const std::size_t longest = std::ranges::max(DailyTaskManager::Words, longer).size();
    while (row.size() < longest) row.push_back(&Scene::Instantiate(*LetterPrefab, parent));
    for (const Ref<SceneObject>& letter : row) (*letter).SetActive(false);
}
