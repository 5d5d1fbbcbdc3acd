/*
 * Writes small scene files, spawns them and checks the objects, fields and error lines that
 * result. Till has a field of each kind that the tests fill from text: a list of records, a color,
 * a number, a reference and an action. Faults are tried one at a time inside an otherwise good
 * file, to show that the rest of it is still built.
 */
#include <gmock/gmock.h>

#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "support/EngineTest.h"

namespace {

class Till : public Component {
public:
    // Gold is 7 and not 1, so taking a name's position for its value would show.
    enum class Coin { Copper, Gold = 7 };
    struct Price {
        void Describe(Schema& schema) {
            FIELD(coin);
            FIELD(counts);
        }
        Coin coin = Coin::Copper;
        std::vector<int> counts;
    };

    void Describe(Schema& schema) override {
        FIELD(prices);
        FIELD(color);
        FIELD(total);
        FIELD(other);
        FIELD(onSale);
        OPERATION(Ring);
    }
    void Ring(int amount) { total += amount; }

    std::vector<Price> prices;
    Color color;
    int total = 0;
    Ref<Till> other;
    Action onSale;
};

REGISTER_COMPONENT(Till);

using SceneFileTest = EngineTest;

TEST_F(SceneFileTest, ReadsRecordsListsStylesAndDefinitions) {
    WriteResource("kit.xml", R"(<group once="true"><style name="red" color="#ff000080" total="1"/>
        <define name="stall" sum="5"><object><Till style="red" total="${sum}"/>
          <object name="Shelf"><slot/></object><object name="Sign" if="${name}"/></object></define></group>)");
    SceneObject& stall = Spawn(R"(<group><include file="kit.xml"/><include file="kit.xml"/>
        <stall name="Fruit" sum="9" tag="Open">
          <Till><prices><item coin="Gold" counts="1, 2"/></prices></Till>
          <repeat count="2" from="1" as="n"><object name="Apple${n}"/></repeat>
        </stall></group>)");

    // The Till written where the stall is used fills in the definition's Till and does not add a
    // second one.
    ASSERT_EQ(stall.Components().size(), 1u);
    const Till& till = *stall.Get<Till>();
    EXPECT_EQ(stall.Tag(), "Open");
    // The use gives sum 9 over the default of 5, and the component's own total wins over the
    // style's 1.
    EXPECT_EQ(till.total, 9);
    // The text is in the order red, green, blue, alpha; the packed number holds alpha in its top
    // byte and red in its lowest.
    EXPECT_EQ(till.color.Packed(), 0x800000ffu);
    EXPECT_EQ(till.prices.at(0).coin, Till::Coin::Gold);
    EXPECT_THAT(till.prices.at(0).counts, testing::ElementsAre(1, 2));
    // Counting two from 1 makes Apple1 and Apple2, which land in the slot inside Shelf. Sign is
    // there because name is not empty.
    EXPECT_TRUE(stall.Find("Shelf/Apple2") && stall.Find("Sign"));
}

TEST_F(SceneFileTest, AnActionOfACopyCallsTheCopy) {
    WriteResource("Stall.xml",
                  R"xml(<object><Till/><object name="Bell"><Till onSale="..:Ring(3); Ring(1)"/></object></object>)xml");
    SceneObject& copy = Spawn(R"(<object template="Stall"><Till total="10" other="@Stall"/></object>)");
    copy.Find("Bell")->Get<Till>()->onSale.Invoke();
    // Bell's action rings its parent with 3 and itself with 1: 10 + 3 = 13 and 0 + 1 = 1. The
    // template, reached through other, stays at 0.
    EXPECT_EQ(copy.Get<Till>()->total, 13);
    EXPECT_EQ(copy.Find("Bell")->Get<Till>()->total, 1);
    EXPECT_EQ(copy.Get<Till>()->other->total, 0);
}

TEST_F(SceneFileTest, EachFaultNamesItsFileAndSparesTheRest) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Till bogus="1"/>)", "bad.xml: Shop: Till bogus: no such field"},
        {R"(<Till total="many"/>)", "\"many\" is not a number"},
        {R"(<Till other="#nobody"/>)", "\"#nobody\" is not found"},
        {R"(<Till other="Last"/>)", "the component that this field wants"},
        {R"(<Till other="*"/><Till/>)", "matches 2 components"},
        {R"(<Till onSale="Explode"/>)", "\"Explode\" is not an operation"},
        {R"(<Unheard/>)", "bad.xml: Shop: Unheard"},
        {R"(<MeshRenderer mesh="missing.glb#Cube"/>)", "missing.glb"},
        {R"(<object model="junk.glb"/>)", "junk.glb"},
        {R"(<include file="torn.xml"/>)", "torn.xml:2"},
        {R"(<include file="loop.xml"/>)", "contains itself"},
    };
    WriteResource("junk.glb", "glTF and then nonsense");
    WriteResource("torn.xml", "<object>\n<object");
    WriteResource("loop.xml", R"(<group><include file="loop.xml"/></group>)");
    for (const auto& [fault, complaint] : faults) {
        WriteResource("bad.xml", fmt::format(R"(<object name="Shop">{}<object name="Last"/></object>)", fault));
        // Last stands after the fault, so finding it proves that reading went on past the fault.
        EXPECT_TRUE(Spawn(R"(<include file="bad.xml"/>)").Find("Last")) << fault;
        EXPECT_TRUE(TookError(complaint)) << fault;
    }
}

TEST_F(SceneFileTest, PicturesSurviveARoundTripAndAMalformedOneIsNamed) {
    Bitmap picture(3, 2);
    // The last pixel of the last row, with four different bytes, so that swapped channels or a
    // misplaced row would show.
    picture.At(2, 1) = 0x80402010;
    WriteResource("good.png", picture.EncodePng());
    // A PNG signature and header take 33 bytes, so 40 keep the stated size but cut off the picture
    // data.
    WriteResource("cut.png", picture.EncodePng().substr(0, 40));
    EXPECT_EQ(Texture::Load("good")->Pixels().pixels, picture.pixels);
    EXPECT_EQ(Texture::Load("absent"), nullptr);
    // A file that is there but broken gives a texture one pixel wide, where an absent one gives
    // null.
    EXPECT_EQ(Texture::Load("cut.png")->Width(), 1);
    EXPECT_TRUE(TookError("cut.png"));
}

}  // namespace
