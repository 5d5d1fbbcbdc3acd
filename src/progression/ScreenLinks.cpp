/*
 * Passes progression's news on to whichever screens exist, finding each screen through the menu
 * manager at the moment of the call and keeping no pointer between calls. News for a missing
 * screen is dropped, not queued for later. The message box is the exception, as it is shown
 * without asking the manager.
 */
#include "progression/ScreenLinks.h"

#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/TopBarManager.h"
#include "metagame/daily/MenuDailyTask.h"
#include "metagame/missions/MenuMissions.h"
#include "platform/scene/SceneObject.h"

namespace {

// Takes a pointer to member, so one lookup covers both gaps: a missing manager and an empty
// reference each give null.
template <class Screen>
Screen* Find(Ref<Screen> NMenuManager::*screen) {
    return NMenuManager::Manager ? (*NMenuManager::Manager.*screen).Get() : nullptr;
}

}  // namespace

void ScreenLinks::AnnounceMissionComplete(const std::string& description) {
    if (NMenuManager::Manager) NMenuManager::Manager->SendNotification("Mission Complete", description);
}

void ScreenLinks::AnnounceLetter() {
    if (NMenuManager::Manager) NMenuManager::Manager->SendLetterNotification();
}

void ScreenLinks::ShowMessage(const std::string& title, const std::string& text) {
    MessageBox::Show(title, text);
}

void ScreenLinks::RefreshCurrencyBars() {
    if (TopBarManager* bars = Find(&NMenuManager::topBarManager)) bars->UpdateTopBar();
}

void ScreenLinks::RefreshAwardRows() {
    if (MenuMissions* missions = Find(&NMenuManager::m_MenuMissions)) missions->CheckUpdates();
}

bool ScreenLinks::AreAwardsShowing() {
    const MenuMissions* missions = Find(&NMenuManager::m_MenuMissions);
    return missions && missions->Panel->IsActiveInScene();
}

void ScreenLinks::DiscardWordRows() {
    if (MenuDailyTask* dailyTask = Find(&NMenuManager::m_MenuDailyTask)) dailyTask->DiscardLetters();
}
