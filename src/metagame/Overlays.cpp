#include "metagame/Overlays.h"

#include "menus/MessageBox.h"
#include "menus/NMenuManager.h"
#include "menus/home/MenuOptions.h"
#include "metagame/shop/HoverboardPopup.h"
#include "platform/scene/SceneObject.h"
#include "progression/DailyTaskManager.h"

namespace {

bool Close(SceneObject* panel) {
    if (!panel || !panel->IsActiveInScene()) return false;
    panel->SetActive(false);
    return true;
}

}  // namespace

bool Overlays::CloseHoverboardPopup() {
    return Close(NMenuManager::Manager->HoverboardPopup->Panel);
}

bool Overlays::CloseSettings() {
    return Close(NMenuManager::Manager->m_MenuSettings->Panel);
}

bool Overlays::CloseCalendar() {
    return Close(DailyTaskManager::Manager->CalendarPopup);
}

bool Overlays::CloseDialog() {
    if (!MessageBox::IsShowingDialog()) return false;
    MessageBox::DisableBox();
    return true;
}

bool Overlays::CloseAny() {
    return CloseHoverboardPopup() || CloseSettings() || CloseDialog();
}
