#include "editor/scene/RESelectableObject.h"

#include "core/logging/DWDebug.h"
#include "editor/REMain.h"
#include "platform/gui/Gui.h"
#include "platform/scene/SceneObject.h"

void RESelectableObject::WhenMousePressed() {
    if (!REObject) return Log::Error("This selectable object has gone seriously wrong! ({})", Object().Name());
    DWDebug::Log("Selected " + REObject->_GetHeirarchyName());
    if (gui::HasKeyboard()) {
        // The inspector must stay for one more pass, to take in what was typed.
        REMain::Instance->ScheduleSelectHeirarchyObject(*this);
    } else {
        REMain::Instance->SetSelectedHeirarchyObject(*REObject);
    }
}
