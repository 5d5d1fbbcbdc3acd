/*
 * Looks up each panel through its manager at the moment of the call and hands it to one shared
 * helper, while a dialog is tested and closed through the message box. CloseAny ends at its first
 * success and leaves the calendar out.
 */
#include "metagame/Overlays.h"

#include "menus/MenuHelpers.h"
#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuOptions.h"
#include "metagame/shop/HoverboardPopup.h"
#include "platform/scene/SceneObject.h"
#include "progression/DailyTaskManager.h"

using Menus::CloseIfOpen;

bool Overlays::CloseHoverboardPopup() {
    return CloseIfOpen(NMenuManager::Manager->HoverboardPopup->Panel);
}

bool Overlays::CloseSettings() {
    return CloseIfOpen(NMenuManager::Manager->m_MenuSettings->Panel);
}

bool Overlays::CloseCalendar() {
    return CloseIfOpen(DailyTaskManager::Manager->CalendarPopup);
}

bool Overlays::CloseDialog() {
    if (!MessageBox::IsShowingDialog()) return false;
    MessageBox::DisableBox();
    return true;
}

bool Overlays::CloseAny() {
    return CloseHoverboardPopup() || CloseSettings() || CloseDialog();
}
