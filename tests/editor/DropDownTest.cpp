/*
 * Draws a popup list for one pass at a chosen index and reads its label back, to pin that an index
 * outside the list is returned unchanged but shown as empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/controls/GUIPopup.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Host.h"
#include "support/EngineTest.h"

namespace {

class DropDownTest : public EngineTest {
protected:
    /// The text on the closed drop-down after one pass that shows it at `index`.
    std::string Shown(int index) {
        popup.selectedItemIndex = index;
        {
            const gui::Scope area = gui::Area("Tools", {0, 0, 400, 200});
            EXPECT_EQ(popup.List("Type:", items), index);
        }
        gui::EndPass();
        const std::optional<gui::Sighting> button = gui::FindControl("Type:");
        return button ? button->label : "(no drop-down)";
    }

    const std::vector<std::string> items{"Low", "High"};
    GUIPopup popup;
};

TEST_F(DropDownTest, AnIndexOutsideTheListShowsAnEmptyLabel) {
    EXPECT_EQ(Shown(1), "High");
    EXPECT_EQ(Shown(2), "");
    EXPECT_EQ(Shown(-1), "");
    // The same popup serves all four calls, so this also shows that it recovers from an invalid
    // index.
    EXPECT_EQ(Shown(0), "Low");
}

}  // namespace
