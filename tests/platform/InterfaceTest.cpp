/*
 * Widgets written as markup are spawned under a canvas, touched by fed finger events, and judged
 * by their bounds, clicks and visible texts. Show comes first in nearly every test, since it sets
 * `canvas`, in which the other helpers look up objects by name. Each finger event takes a frame of
 * its own, and listeners append to `clicks`, so one string records which of them ran and in what
 * order. Positions are in pixels with y growing upwards, and on this canvas a pixel is a unit.
 */
#include "platform/input/InputFeed.h"
#include "platform/shell/Screen.h"
#include "platform/text/Strings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/detail/Atlas.h"
#include "support/EngineTest.h"

namespace {

/// A canvas of 720 by 1280 with one pixel to the unit.
class InterfaceTest : public EngineTest {
protected:
    // The window size is set before the canvas is spawned, and the included kit provides the
    // widget tags. Each call makes a new canvas, and the helpers then look only in that one.
    void Show(std::string_view widgets) {
        Screen::SetWindowSize(720, 1280);
        canvas = &Spawn(fmt::format(R"(<object><include file="Interface/Kit.xml"/><Canvas/>{}</object>)", widgets));
        Step();
    }

    // The object must exist and carry a T, as both lookups are dereferenced directly.
    template <class T>
    T& Get(std::string_view name) {
        return *canvas->Find(name)->Get<T>();
    }

    /// Appends the button's name to `clicks` at each click.
    void Watch(const std::string& name) {
        Get<ui::Button>(name).onClick.Add([this, name] { clicks += name; });
    }

    // The frame after each event lets the interface react to every phase separately.
    void Finger(TouchPhase phase, Vec2 pixel, int finger = 0) {
        InputFeed::Finger(finger, phase, pixel);
        Step();
    }

    void Tap(Vec2 pixel) {
        Finger(TouchPhase::Began, pixel);
        Finger(TouchPhase::Ended, pixel);
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Finger(TouchPhase::Began, from);
        // Counts from 1 up to and including `frames`, so the last move lands exactly on `to`. From
        // y 490 to 690 in ten frames is 20 pixels a frame.
        for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, Lerp(from, to, float(i) / frames));
    }

    void ExpectBounds(std::string_view name, Rectangle wanted) {
        const Rectangle found = ui::Rect::Of(*canvas->Find(name)).ScreenBounds();
        // Corner and size are packed into one vector, so a single distance checks all four
        // numbers.
        EXPECT_LT(glm::distance(Vec4(found.Min(), found.Size()), Vec4(wanted.Min(), wanted.Size())), 0.01f)
            << name << " is at " << found.x << " " << found.y << ", " << found.width << " by " << found.height;
    }

    /// Twenty buttons 100 tall in a viewport from y 440 to 840.
    ui::ScrollView& ShowList() {
        // The content is 2000 tall, so it can scroll by 1600. At the top Item0 spans y 740 to 840,
        // Item3 spans 440 to 540, and Item4 onwards is masked.
        Show(R"(<scrollList name="List" size="400" spacing="0" padding="0">
                  <repeat count="20" as="i"><hotspot name="Item${i}" size="0 100"/></repeat>
                </scrollList>)");
        return Get<ui::ScrollView>("List");
    }
    // Zero at the top of the list, growing as the content moves up.
    float Scrolled() { return canvas->Find("Content")->LocalPosition().y; }

    Ref<SceneObject> canvas;
    std::string clicks;
};

TEST_F(InterfaceTest, AttributesPlaceAnObjectInItsParent) {
    // An object without attributes fills its parent, and one with a size is centred: (720 - 100) /
    // 2 = 310. The four margins are left, top, right and bottom, which gives a height of 1280 - 2
    // - 4 = 1274. In the scaled case the square at (5, 7) has its centre at (55, 57) and doubles
    // around it, so it starts at (-45, -43).
    const std::pair<const char*, Rectangle> cases[] = {
        {"", {0, 0, 720, 1280}},
        {R"(size="100 50")", {310, 615, 100, 50}},
        {R"(size="100 50" anchor="top-right" pos="-10 -20")", {610, 1210, 100, 50}},
        {R"(size="0 100" anchor="bottom" margin="20 30")", {20, 30, 680, 100}},
        {R"(margin="1 2 3 4")", {1, 4, 716, 1274}},
        {R"(span="0.5 0 1 0.25")", {360, 0, 360, 320}},
        {R"(size="100" anchor="left" pivot="center")", {-50, 590, 100, 100}},
        {R"(size="100" anchor="bottom-left" position="5 7 0" scale="2")", {-45, -43, 200, 200}},
        {R"(size="100 20" pivot="left" rotation="0 0 90")", {350, 640, 20, 100}},
    };
    for (const auto& [attributes, wanted] : cases) {
        SCOPED_TRACE(attributes);
        Show(fmt::format(R"(<object name="It" {}/>)", attributes));
        ExpectBounds("It", wanted);
    }
}

TEST_F(InterfaceTest, TheReferenceSizeFitsEveryScreenShape) {
    Show("");
    ui::Canvas& root = *canvas->Get<ui::Canvas>();
    // The smaller of the two ratios sets the scale. For 768 by 1024 they are 1.07 and 0.8, and
    // dividing by 0.8 gives 960 by 1280, so the reference area stays whole and the spare room goes
    // to the width.
    for (const auto& [screen, units] : {std::pair{Vec2(540, 960), Vec2(720, 1280)},
                                        {Vec2(540, 1200), Vec2(720, 1600)},
                                        {Vec2(768, 1024), Vec2(960, 1280)}}) {
        Screen::SetWindowSize(screen.x, screen.y);
        EXPECT_LT(glm::distance(root.Size(), units), 0.01f) << screen.x << " by " << screen.y;
    }
    // Now the width alone decides, so the 768 pixels left from the last case count as 720 units
    // again.
    root.keepReferenceVisible = false;
    root.matchWidthOrHeight = 0;
    EXPECT_NEAR(root.Size().x, 720, 0.01f);
}

TEST_F(InterfaceTest, LayoutsShareOutRoomAndFitTheirContent) {
    Show(R"(<object size="500 100" anchor="bottom-left">
              <Row spacing="10" padding="5"/>
              <object name="Fixed" size="70 40"/><object active="false" size="50"/><object name="One"/>
              <object name="Three"><LayoutElement flexible="3"/></object>
              <object name="Apart" size="10" anchor="top-left"><LayoutElement ignoreLayout="true"/></object>
            </object>
            <object name="Column" size="330 0" fit="Height" anchor="top-left">
              <Column spacing="20" align="top-right"/>
              <object name="Head" size="100 60"/>
              <object><Grid cellSize="100" spacing="10" align="top-left"/>
                <repeat count="4" as="i"><object name="Cell${i}"/></repeat>
              </object>
            </object>)");
    // The row has 500 - 10 of padding - 20 of spacing - 70 for Fixed = 400 to share, split 1 to 3
    // into 100 and 300. The inactive object takes neither room nor spacing.
    ExpectBounds("Fixed", {5, 30, 70, 40});
    ExpectBounds("One", {85, 5, 100, 90});
    ExpectBounds("Three", {195, 5, 300, 90});
    ExpectBounds("Apart", {0, 90, 10, 10});
    // Three cells of 100 with gaps of 10 need 320 of the 330, so Cell3 starts a second row. The
    // column is then 60 + 20 + 210 = 290 tall.
    ExpectBounds("Column", {0, 990, 330, 290});
    ExpectBounds("Head", {230, 1220, 100, 60});
    ExpectBounds("Cell2", {220, 1100, 100, 100});
    ExpectBounds("Cell3", {0, 990, 100, 100});

    // Three cells fit in one row, so the height falls to 60 + 20 + 100 = 180 while the top edge
    // stays at 1280. No frame runs in between: the bounds must be right as soon as they are asked
    // for.
    canvas->Find("Cell0")->SetActive(false);
    ExpectBounds("Column", {0, 1100, 330, 180});
}

TEST_F(InterfaceTest, TextWrapsAtBlanksAndShrinksRatherThanOverflow) {
    Show(R"(<object name="It"><Text size="40" text="café au lait&#10;&#10;x"/></object>)");
    ui::Text& label = Get<ui::Text>("It");
    std::vector<std::u32string> lines;
    // One unit less than the widest line needs pushes its last word down. The blank at the break
    // is dropped, and the empty line is kept.
    for (const auto& line : label.Fitted({label.PreferredSize().x - 1, 1000}).lines) lines.push_back(line.letters);
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"café au", U"lait", U"", U"x"}));
    EXPECT_EQ(label.Fitted(label.PreferredSize()).fontSize, 40);

    // A number has no blank to wrap at, so it must shrink, but only as far as needed: to between
    // nine tenths and all of the 120.
    label.text = "1,234,567,890";
    const ui::Text::Block& number = label.Fitted({120, 200});
    EXPECT_EQ(number.lines.size(), 1u);
    EXPECT_LE(number.extent.x, 120.1f);
    EXPECT_GT(number.extent.x, 108);

    label.text = "Collect the letters of the word to win a prize";
    EXPECT_LE(label.Fitted({200, 70}).extent.y, 70.1f);
    label.shrink = false;
    // Without shrinking the text keeps its size and runs past the 70 it was given.
    EXPECT_GT(label.Fitted({200, 70}).extent.y, 100);
    EXPECT_FALSE(label.Fitted({0, 0}).lines.empty());
}

// A score or a timer changes its label every frame, and its lines may come and go.
TEST_F(InterfaceTest, AChangingLabelIsLaidOutAgainEachTime) {
    Show(R"(<object name="It"><Text size="40" text="Collect the letters of the word&#10;1,234,567"/></object>)");
    ui::Text& label = Get<ui::Text>("It");
    // The first and last texts share their sentence and differ only in the number, so lines kept
    // from an earlier layout would show up as the wrong number.
    const std::array<std::string, 4> texts{"Collect the letters of the word\n7,654,321", "", "1,000",
                                           "Collect the letters of the word\n1,234,567"};
    std::array<std::string, texts.size()> shown;
    const auto layOut = [&] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            label.text = texts[i];
            shown[i].clear();
            // Each line ends in a slash, so the empty string expected for the empty text means
            // that it has no lines at all.
            for (const ui::Text::Line& line : label.Fitted({300, 400}).lines)
                shown[i] += Strings::EncodeUtf8(line.letters) + '/';
        }
    };
    layOut();
    // The second round starts from the last text of the first, so every text is now laid out after
    // a different one.
    layOut();
    EXPECT_EQ(shown, (std::array<std::string, texts.size()>{"Collect the/letters of the/word/7,654,321/", "", "1,000/",
                                                            "Collect the/letters of the/word/1,234,567/"}));
}

TEST_F(InterfaceTest, ALongLabelStaysInsideItsButton) {
    Show(R"(<button size="300 104" icon="coin" text="Supercalifragilisticexpialidocious"/>)");
    // The button is 300 wide and centred, so it spans x 210 to 510. The word has no blank, so
    // wrapping at blanks cannot make it fit.
    EXPECT_GE(Get<ui::Rect>("Icon").ScreenBounds().x, 210);
    EXPECT_LE(ui::Rect::Of(*canvas->Find("Label")).ScreenBounds().Max().x, 510);
}

TEST_F(InterfaceTest, TheTopmostEnabledGraphicTakesTheTouch) {
    Show(R"(<button name="Buy" text="Get it"/><object name="Cover"><Image color="#00000000"/></object>
            <object touchable="false"><dimmer/></object><label text="Over everything"/>)");
    Watch("Buy");
    // Cover has no size, so it fills the canvas, and its image takes the touch although it is
    // fully transparent. The dimmer and the label come later in the markup but let touches
    // through.
    Tap({360, 640});
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(ui::FindButton("Buy")->coveredBy, canvas->Find("Cover"));

    Get<ui::Image>("Cover").SetEnabled(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, "Buy");
    EXPECT_TRUE(ui::FindButton("Get it")->reachable);
    // With Cover's image disabled, the dimmer alone does not count as interface here.
    EXPECT_FALSE(ui::IsOverInterface({10, 10}));

    Get<ui::Button>("Buy").interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, "Buy");
    EXPECT_FALSE(ui::FindButton("Buy")->reachable);

    // At a scale of zero the button has no area left to touch, and it is no longer found by name.
    canvas->Find("Buy")->SetLocalScale(Vec3(0));
    EXPECT_FALSE(ui::IsOverInterface({360, 640}));
    EXPECT_FALSE(ui::FindButton("Buy"));
}

TEST_F(InterfaceTest, AClickNeedsOneFingerToLandAndLiftOnTheButton) {
    Show(R"(<button name="A" size="200"/>)");
    Watch("A");
    // The button spans x 260 to 460, so x 600 is outside. Leaving before the lift, coming in after
    // the press, and a canceled touch must all give no click.
    Drag({360, 640}, {600, 640});
    Finger(TouchPhase::Ended, {600, 640});
    Drag({600, 640}, {360, 640});
    Finger(TouchPhase::Ended, {360, 640});
    Finger(TouchPhase::Began, {360, 640});
    Finger(TouchPhase::Canceled, {360, 640});
    EXPECT_EQ(clicks, "");

    // At the very edge, which the sunken button no longer reaches.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        // Both fingers land before either lifts, and together they make one click, not two.
        for (const int finger : {0, 1}) Finger(phase, {261, 739}, finger);
    }
    EXPECT_EQ(clicks, "A");
}

TEST_F(InterfaceTest, ListenersRunInOrderAndAFaultyOneDoesNotEndTheFrame) {
    Show(R"x(<button name="A" onClick="#target:SetActive(false)"/><toggle id="target" name="T" anchor="top"/>)x");
    ui::Button& button = Get<ui::Button>("A");
    ui::Toggle& toggle = Get<ui::Toggle>("T");
    // The listener from the markup was there first, so the toggle is already inactive when this
    // one runs.
    button.onClick.Add([&] { clicks += toggle.Object().IsActive() ? "early" : "1"; });
    button.onClick.Add(&toggle, &ui::Toggle::Invoke);
    // Added, removed and added again, Invoke must run once. A second run would flip the toggle
    // back and append "off".
    button.onClick.Remove(&toggle, &ui::Toggle::Invoke);
    button.onClick.Add(&toggle, &ui::Toggle::Invoke);
    toggle.onValueChanged.Add([&](bool on) { clicks += on ? "2" : "off"; });
    button.onClick.Add([] { throw std::runtime_error("out of order"); });
    Tap({360, 640});
    EXPECT_EQ(clicks, "12");
    EXPECT_TRUE(TookError("out of order"));

    Scene::Destroy(&toggle.Object());
    button.onClick.Clear();
    // The listener is bound to an object already given up to Destroy. Calling it after the next
    // frame must do nothing, so `clicks` stays as it was.
    button.onClick.Add(&toggle, &ui::Toggle::Invoke);
    Step();
    button.Invoke();
    EXPECT_EQ(clicks, "12");
}

TEST_F(InterfaceTest, ATutorialMaskLeavesOnlyItsTargetReachable) {
    Show(
        R"(<button name="A" anchor="top"/><button name="B" id="lit"/><tutorialMask target="#lit"><hand/></tutorialMask>)");
    EXPECT_FALSE(ui::FindButton("A")->reachable);
    EXPECT_TRUE(ui::FindButton("B")->reachable);
}

TEST_F(InterfaceTest, ABackdropHidesWhatIsBehindItOnlyWhileItCoversTheScreen) {
    Show(R"(<label text="Behind"/><backdrop/><label text="Before"/>)");
    EXPECT_TRUE(ui::HidesWorld());
    EXPECT_EQ(ui::VisibleTexts(), std::vector<std::string>{"Before"});
    // Moved up by 40, the backdrop leaves a strip at the bottom of the screen uncovered.
    canvas->Find("Backdrop")->SetLocalPosition({0, 40, 0});
    EXPECT_FALSE(ui::HidesWorld());
    EXPECT_EQ(ui::VisibleTexts().size(), 2u);
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerInWholeSteps) {
    Show(R"(<slider name="Age" min="0" max="10" whole="true" size="460 72"/>)");
    ui::Slider& slider = Get<ui::Slider>("Age");
    slider.onValueChanged.Add([&](float value) { clicks += fmt::format("{} ", value); });
    Tap({370, 640});
    EXPECT_NEAR(Get<ui::Rect>("Handle").ScreenBounds().Center().x, 360, 0.01f);
    // The drag starts where the value is already 5, so only the jump to 10 is reported. The finger
    // ends outside the slider, which still follows it and stops at its maximum.
    Drag({360, 640}, {719, 100}, 1);
    EXPECT_EQ(clicks, "5 10 ");
    slider.maxValue = 8;
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(InterfaceTest, DraggingAListStealsThePressAndItsMaskHidesTheRest) {
    ShowList();
    Watch("Item3");
    EXPECT_FALSE(ui::IsOverInterface({360, 400}));
    EXPECT_FALSE(ui::FindButton("Item5"));
    Drag({360, 490}, {360, 690});
    // The finger rests before it lifts, so the list has no speed left and stays at exactly 200
    // instead of gliding on.
    Wait(0.5f);
    Finger(TouchPhase::Ended, {360, 690});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
    // Item3 moved along with the finger and is still under it at the lift, so only the drag can
    // have cost it the click.
    EXPECT_EQ(clicks, "");

    // A move of under 6 pixels is too short to count as a drag, so the press stays with the
    // button.
    Drag({360, 690}, {363, 695});
    Finger(TouchPhase::Ended, {363, 695});
    EXPECT_EQ(clicks, "Item3");
}

TEST_F(InterfaceTest, AThrownListGlidesAndComesToRestWithinItsEnds) {
    ui::ScrollView& list = ShowList();
    Drag({360, 490}, {360, 690});
    // Lifted while still moving, so the list glides on well past the 200 that it was dragged.
    Finger(TouchPhase::Ended, {360, 690});
    Wait(3);
    EXPECT_GT(Scrolled(), 500);
    EXPECT_EQ(list.velocity.y, 0);

    list.SetNormalizedPosition({0, 1});
    Drag({360, 800}, {360, 500});
    // Pulled 300 beyond its top, the list gives way by less than half of that, and springs back
    // once released.
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -150);
    Finger(TouchPhase::Ended, {360, 500});
    Wait(2);
    EXPECT_EQ(Scrolled(), 0);

    // Centring Item19 would take 1950 - 200 = 1750, which is past the end, so the list stops at
    // 1600. With Item0 gone the end moves to 1900 - 400 = 1500, and the list follows it.
    list.CenterOn(*canvas->Find("Item19"));
    Wait(1);
    EXPECT_EQ(Scrolled(), 1600);
    canvas->Find("Item0")->SetActive(false);
    Wait(2);
    EXPECT_EQ(Scrolled(), 1500);
}

// The pictures that the last scene drew with textures of their own, such as the loading screen's, go with it.
TEST_F(InterfaceTest, EnteringASceneLetsGoOfTheLargePicturesOfTheScenesBefore) {
    const int source = 0;
    // A weak pointer watches the texture without keeping it alive. That it outlives the next frame
    // shows that something else holds it until the scene changes.
    const std::weak_ptr<Texture> large =
        ui::Atlas::Find({&source, 1}, [] { return ui::Atlas::Rendering{Bitmap(600, 600)}; }).texture;
    Step();
    ASSERT_FALSE(large.expired());

    WriteResource("Scenes/next.xml", "<scene/>");
    Enter("next");
    EXPECT_TRUE(large.expired());
}

}  // namespace
