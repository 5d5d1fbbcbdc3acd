/*
 * Draws a labelled row that holds either the button or, in its place, the open list; the open
 * state and the chosen index carry over from one call to the next.
 */
#include "editor/controls/GUIPopup.h"

#include "editor/REUtility.h"
#include "platform/gui/Gui.h"

int GUIPopup::List(std::string_view label, std::span<const std::string> items) {
    // Room for the longest name of an obstacle; a long label leaves less.
    constexpr float kWidth = 184;
    const gui::Scope group = gui::Group(label);
    const gui::Scope row = gui::Row();
    REUtility::Label(label);
    gui::AlignRight(kWidth);
    if (isVisible) {
        const bool picked = gui::SelectionList(items, selectedItemIndex);
        isVisible = !picked && !gui::MouseReleasedOnNothing();
    } else {
        const bool hasItem = selectedItemIndex >= 0 && selectedItemIndex < std::ssize(items);
        // The button's result only sets the flag, so the list first appears in the next call.
        isVisible = gui::DropDownButton(label, hasItem ? std::string_view(items[selectedItemIndex]) : "");
    }
    return selectedItemIndex;
}
