/*
 * Exercises single interface parts in a bare engine, without launching the game. Show wraps a
 * piece of markup in a canvas, steps a frame and returns the spawned object, whose components the
 * tests then read or drive. Touches are given as world points and turned into screen points
 * through the main camera, so a test that uses them spawns a camera first. Most expectations are
 * plain layout arithmetic on the sizes in the markup.
 */
#include "menus/library/CanvasScaling.h"
#include "menus/library/DWScrollPage.h"
#include "menus/library/DWUtilsUI.h"
#include "menus/library/GameObjectActivator.h"
#include "menus/library/GridFit.h"
#include "menus/library/MonthlyEventMenu.h"
#include "menus/library/ScreenOrientationHandler.h"
#include "menus/widgets/AdvancedScrollView.h"
#include "platform/device/DateTime.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    SceneObject& Show(std::string_view widgets) {
        // The markup is passed in as an argument, so braces in it, such as those of ${i}, are not
        // taken for format fields. It should have one root, because the first child is what gets
        // returned.
        SceneObject& canvas =
            Spawn(fmt::format(R"(<object><include file="Interface/Kit.xml"/><Canvas/>{}</object>)", widgets));
        Step();
        return *canvas.Children().front();
    }

    void Finger(TouchPhase phase, Vec3 world) {
        InputFeed::Finger(0, phase, Camera::Main()->WorldToScreenPoint(world));
        Step();
    }
};

TEST_F(WidgetsTest, AGridIsFittedToItsRectangle) {
    // In a 400 square with gaps of 10, two columns are (400 - 10) / 2 = 195 wide. The 92.5 is (400
    // - 30) / 4, and 380 / 3 is (400 - 20) / 3, three cells with two gaps.
    const std::pair<const char*, Vec2> cases[] = {{"FixedColumnCount", {195, 92.5f}},
                                                  {"FixedRowCount", Vec2(380 / 3.f)}};
    for (const auto& [constraint, cell] : cases) {
        SceneObject& grid =
            Show(fmt::format(R"(<object size="400"><Grid constraint="{}" constraintCount="2" spacing="10"/>
            <GridFit grid="." rectTransform="."/><repeat count="6" as="i"><object/></repeat></object>)",
                             constraint));
        EXPECT_EQ(grid.Get<ui::Grid>()->cellSize, cell) << constraint;
    }
}

TEST_F(WidgetsTest, ASnappingListStopsShortOfItsPaddingAndWhereADragEnds) {
    auto& list =
        *Show(R"(<object><AdvancedScrollView Content="."/><repeat count="5" as="i"><object/></repeat></object>)")
             .Get<AdvancedScrollView>();
    list.SelectCharacter(4);
    Wait(1);
    EXPECT_NEAR(list.Content->LocalPosition().x, -270, 0.01f);
    // From here until EndDragging the list must not snap. If it did, the second of waiting would
    // pull the content back towards item 4, and the drag would not end on item 1.
    list.Dragging();
    list.Content->SetLocalPosition({-100, 0, 0});
    Wait(1);
    list.EndDragging();
    EXPECT_EQ(list.IndexSelected, 1);
}

TEST_F(WidgetsTest, LayoutArithmeticCentresAnItemAndKeepsARectangleInPlace) {
    SceneObject& list = Show(R"(<scrollList size="300" spacing="0" padding="0">
        <repeat count="11" as="i"><object name="Item${i}" size="0 100"/></repeat></scrollList>)");
    const auto centre = [&](SceneObject& item) {
        return DWUtils::UI::ScrollRect_GetVerticalNormalizedCentre(&ui::Rect::Of(item), *list.Get<ui::ScrollView>());
    };
    // Eleven items of 100 in a view of 300 leave 800 to scroll. The centre of Item3 lies 350 down;
    // less half the view that is 200, and 200 / 800 = 0.25.
    EXPECT_FLOAT_EQ(centre(*list.Find("Item3")), 0.25f);
    // The list is not an item of its own content, so the answer falls back to 0 and an error is
    // logged.
    EXPECT_EQ(centre(list), 0);
    EXPECT_TRUE(TookError("outside of scrollview"));

    ui::Rect* rect = &ui::Rect::Of(Show(R"(<object anchor="top-left" pos="30 -50" size="200 100"/>)"));
    const Rectangle before = rect->ScreenBounds();
    DWUtils::UI::AnchorsToCorners({&rect, 1});
    // Once the anchors sit on the corners, the size relative to them is zero, while the place on
    // screen stays the same.
    EXPECT_EQ(rect->size, Vec2(0));
    EXPECT_LT(glm::distance(rect->ScreenBounds().Max(), before.Max()), 0.01f);
}

TEST_F(WidgetsTest, AScrollPageIsDraggedSnapsAndSelects) {
    Spawn(R"(<object position="0 0 -10"><Camera/></object>)");
    auto& page = *Spawn(R"(<object><object name="Region"><BoxCollider size="20 2 0.1"/></object>
        <object name="Page"><DWScrollPage draggableRegion="../Region" selectableObjects="A, B, C" touchDepth="10"/>
        <repeat each="A, B, C" as="n"><object name="${n}"><BoxCollider size="1"/></object></repeat></object></object>)")
                      .GetInChildren<DWScrollPage>();
    std::string heard;
    page.nearestObjectChanged.push_back([&](SceneObject& object, int) { heard += "near " + object.Name() + ";"; });
    page.objectSelected.push_back([&](SceneObject& object, int) { heard += "chose " + object.Name() + ";"; });
    // Returns the page's position just before the finger lifts, which keeps the drag apart from
    // the snap that follows. The first wait lets an earlier snap finish.
    const auto stroke = [&](Vec3 from, Vec3 to) {
        Wait(1);
        Finger(TouchPhase::Began, from);
        Finger(TouchPhase::Moved, to);
        const float dragged = page.Object().LocalPosition().x;
        Finger(TouchPhase::Ended, to);
        Wait(1);
        return dragged;
    };

    // Begins at a height of 3, outside the region, which reaches up to 1. Moving into it
    // afterwards doesn't start a drag.
    EXPECT_EQ(stroke({1, 3, 0}, {-1, 0, 0}), 0);
    // Two units of finger travel move the page by 1, as it already rests at its first object. The
    // opposite stroke moves it the full 2, then snaps on to B at -2.8.
    EXPECT_NEAR(stroke({-1, 0, 0}, {1, 0, 0}), 1, 0.01f);
    EXPECT_NEAR(stroke({1, 0, 0}, {-1, 0, 0}), -2, 0.01f);
    EXPECT_FLOAT_EQ(page.Object().LocalPosition().x, -2.8f);
    // A touch without movement counts as a choice, here of B, which now lies under the finger.
    stroke(Vec3(0), Vec3(0));
    EXPECT_EQ(heard, "near B;chose B;");
}

TEST_F(WidgetsTest, ARequestToOpenWaitsForTheFirstInstance) {
    // Keeps the base behaviour and adds a count, so requests that reach an instance can be told
    // apart.
    struct Popup : PopUpActivator<Popup> {
        void Open() override {
            PopUpActivator::Open();
            ++opened;
        }
        int opened = 0;
    };
    Popup::Activate();
    const Popup& first = Scene::Create().Add<Popup>();
    const Popup& second = Scene::Create().Add<Popup>();
    // Reaches both instances. The first had already opened once for the request made before it
    // existed, hence 2 against 1.
    Popup::Activate(true);
    EXPECT_EQ(first.opened, 2);
    EXPECT_EQ(second.opened, 1);
}

TEST_F(WidgetsTest, ATurnOfTheScreenIsReportedOnce) {
    Device::AllowedRotations().landscapeLeft = true;
    int turns = 0;
    ScreenOrientationHandler::AddListener([&](ScreenOrientation) { ++turns; });
    Device::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Many frames pass in the new orientation, so reporting the state instead of the change would
    // count more than one turn.
    Wait(1);
    EXPECT_EQ(turns, 1);
}

TEST_F(WidgetsTest, OnlyAVeryTallScreenIsMatchedByItsWidth) {
    // With a height of 1000 the ratios are 0.39, 0.4, 0.5 and 0.51. The value is 0 from 0.4 to
    // 0.5, both ends included, and 1 just outside.
    for (const auto& [width, match] : {std::pair(390, 1), {400, 0}, {500, 0}, {510, 1}}) {
        Screen::SetWindowSize(width, 1000);
        EXPECT_EQ(Show("<object><Canvas/><UIScaleManager/></object>").Get<ui::Canvas>()->matchWidthOrHeight, match)
            << width;
    }
}

TEST_F(WidgetsTest, TheMonthlyPopupCountsWhatIsLeftOfTheMonth) {
    // A leap year, so February ends after the 29th: 9 days and 14.5 hours are left, and the half
    // hour shows up as 15h.
    DateTime::Substitute(DateTime(2028, 2, 20, 9, 30));
    EXPECT_EQ(Show(R"(<label><MonthlyEventMenu PopupTimerText="."/></label>)").Get<ui::Text>()->text, "9d 15h");
}

}  // namespace
