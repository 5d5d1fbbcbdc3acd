/*
 * Supplies the default body for every screen request, so that a manager overrides just the screens
 * it has. Nearly all of these defaults throw through NotProvided, which turns a request for an
 * absent screen into an immediate error instead of a silent no-op. The mystery card requests only
 * log a warning, and control returns to the caller.
 */
#include "menus/IMenuManager.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace {

// Marked noreturn because it always throws. PopMenu, for example, gives "IMenuManager: PopMenu Not
// Implemented".
[[noreturn]] void NotProvided(std::string_view operation, std::string_view manager = "IMenuManager") {
    throw std::logic_error(fmt::format("{}: {} Not Implemented", manager, operation));
}

}  // namespace

void IMenuManager::DisplayMenuMysteryCard() {
    Log::Warning("IMenuManger: DisplayMenuMysteryCard Not Implemented");
}

void IMenuManager::DisplayMenuMysteryCard(bool) {
    // A virtual call, so a manager that overrides only the form without an argument serves both.
    // The flag is dropped on the way. Overriding one form hides the other from calls made through
    // the derived type, unless a using-declaration brings it back.
    DisplayMenuMysteryCard();
}

// clang-format off
void IMenuManager::PopMenu() { NotProvided("PopMenu"); }
void IMenuManager::DisplayMainMenu() { NotProvided("DisplayMainMenu"); }
void IMenuManager::DisplaySettingsMenu() { NotProvided("DisplaySettingsMenu"); }
void IMenuManager::DisplayMoreCoinsMenu() { NotProvided("DisplayMoreCoinsMenu"); }
void IMenuManager::DisplayAchievementsMenu() { NotProvided("DisplayAchievementsMenu"); }
void IMenuManager::DisplayDailyTaskMenu() { NotProvided("DisplayDailyTaskMenu"); }
void IMenuManager::DisplayLevelEndMenu() { NotProvided("DisplayLevelEndMenu"); }
void IMenuManager::DisplayMissionsMenu() { NotProvided("DisplayMissionsMenu"); }
void IMenuManager::DisplayPauseMenu() { NotProvided("DisplayPauseMenu"); }
void IMenuManager::DisplayPlayMenu() { NotProvided("DisplayPlayMenu"); }
// The callback is never called here, since the throw comes first.
void IMenuManager::DisplayShopMenu(int, const std::string&, std::function<void()>) { NotProvided("DisplayShopMenu"); }
void IMenuManager::DisplayGetJarMenu() { NotProvided("DisplayGetJarMenu"); }
void IMenuManager::DisplayNotEnoughGemsMenu() { NotProvided("DisplayNotEnoughGems"); }
void IMenuManager::HideNotEnoughGemsMenu() { NotProvided("HideNotEnoughGems"); }
void IMenuManager::DisplayCharacterSelect() { NotProvided("DisplayCharacterSelect"); }
void IMenuManager::DisplayFreeCoinsGemsMenu() { NotProvided("DisplayFreeCoinsGemsMenu"); }
void IMenuManager::DisplayFriendsMenu() { NotProvided("DisplayFriendsMenu"); }
void IMenuManager::DisplayMissionCompleteMenu(bool) { NotProvided("DisplayMissionCompleteMenu"); }
void IMenuManager::DisplayMenuHighScore(bool) { NotProvided("DisplayMenuHighScore"); }
void IMenuManager::DisplaySantaPopup(bool) { NotProvided("DisplaySantaPopup"); }
void IMenuManager::DisplayMonthlyPopup() { NotProvided("DisplayMonthlyPopup", "IMenuManger"); }
void IMenuManager::DisplayMenuMysteryCardPopup(bool) { NotProvided("DisplayMenuMysteryCardPopup", "IMenuManger"); }
void IMenuManager::DisplayMenuWheelSpin() { NotProvided("DisplayMenuWheelSpin"); }
void IMenuManager::DisplayMenuCardCharacterUnlock(TokenType) { NotProvided("DisplayMenuCardCharacterUnlock"); }
// clang-format on
