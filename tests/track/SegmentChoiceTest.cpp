/*
 * Checks how the next stretch of track is chosen: by speed, by sub-theme and due transition, by
 * how long a segment has rested, and by which themes are unlocked. Most tests offer a small set of
 * segments, draw many times and compare the set of names that turned up. Choices are random, so
 * the number of draws has to be large enough for every possible name to appear.
 */
#include "support/RunTest.h"
#include "track/environments/ZubboRunCreateCellModels.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace {

using Names = std::set<std::string>;

std::shared_ptr<QNSegment> Segment(std::string name, float least = 0, float most = 0, float rest = 0) {
    return std::make_shared<QNSegment>(
        QNSegment{std::move(name), {std::make_shared<DWTile>()}, true, rest, least, most});
}

/// The segments that the tiles of that many draws came from; "" stands for the empty straight.
Names Draw(int count) {
    // Tiles left from an earlier draw would add their names to this one.
    GameData::TileSpawnList.clear();
    QNSegmentManager::AddSegments(count);
    Names names;
    for (const auto& tile : GameData::TileSpawnList) names.insert(tile->Segment);
    return names;
}

using SegmentChoiceTest = RunTest;

TEST_F(SegmentChoiceTest, DrawsWhatSuitsTheSpeed) {
    Offer({.InnerCitySegments = {Segment("slow", 0.45f, 0.5f), Segment("fast", 0.5f, 0.6f)}});
    // Both ranges include 0.5, so their ends count as inside. At 0.61 neither range fits and both
    // segments are drawn, while 0.375 and 0.9, also outside both, give only the slow one.
    const std::pair<float, Names> cases[]{
        {0.375f, {"slow"}}, {0.5f, {"slow", "fast"}}, {0.6f, {"fast"}}, {0.61f, {"slow", "fast"}}, {0.9f, {"slow"}}};
    for (const auto& [speed, expected] : cases) {
        GameData::PlayerSpawnSpeed = speed;
        EXPECT_EQ(Draw(40), expected) << speed;
    }
}

TEST_F(SegmentChoiceTest, ADueTransitionIsDrawnOnceAndEmptyListsNeverHang) {
    Offer({.InnerCitySegments = {Segment("street")},
           .ParkSegments = {Segment("lawn")},
           .FromInnerCityTransitionSegments = {Segment("gate")}});
    using enum enCellSubTheme;
    const std::pair<enCellSubTheme, Names> cases[]{
        {InnerCity, {"gate"}}, {Park, {"lawn"}}, {Subway, {""}}, {Tunnel, {""}}, {Tutorial, {"street"}}};
    for (const auto& [subTheme, expected] : cases) {
        GameData::CurrentSubTheme = subTheme;
        // Makes a transition due again for each case, since the draws before may have used it up.
        QNSegmentManager::timeSinceTransition = 30;
        EXPECT_EQ(Draw(1), expected);
        EXPECT_FALSE(Draw(5).contains("gate"));
    }
    // The last case began in Tutorial, so drawing has moved the sub-theme on.
    EXPECT_EQ(GameData::CurrentSubTheme, InnerCity);
}

TEST_F(SegmentChoiceTest, ASegmentRestsUnlessThereIsNoOther) {
    Launch();
    // The same object is offered twice, so the rest that began in the first draws still counts in
    // the second offer. It lasts 2 seconds: at 1.9 it holds, at 2.1 it is over.
    const auto rare = Segment("rare", 0, 0, 2);
    Offer({.InnerCitySegments = {rare}});
    EXPECT_EQ(Draw(3), Names{"rare"});

    Offer({.InnerCitySegments = {rare, Segment("common")}});
    Wait(1.9f);
    EXPECT_EQ(Draw(40), Names{"common"});
    Wait(0.2f);
    EXPECT_TRUE(Draw(40).contains("rare"));
}

TEST_F(SegmentChoiceTest, ATunnelLeadsOnlyToWhatIsUnlocked) {
    Launch();
    using enum enCellTheme;
    const std::vector themes{City, Suburbs, Park, Subway, Future, WildWest, Islands, Arctic};
    const auto exits = [&](std::vector<float> chances) {
        World().environment->transitionChance = std::move(chances);
        std::set<enCellTheme> found;
        for (int i = 0; i < 100; ++i) found.insert(ZubboRunCreateCellModels::GetNewTheme(themes));
        return found;
    };
    World().EnvironmentOf(Arctic)->isUnlocked = true;
    // The chances follow the order of the themes and are weights that need not add up to one.
    // Future and WildWest have the largest, yet being locked they do not come up.
    EXPECT_EQ(exits({0, 1, 0, 0, 5, 5, 0, 1}), (std::set{Suburbs, Arctic}));
    EXPECT_EQ(exits({0, 0, 0, 0, 0, 0, 1, 0}), std::set{City});
    EXPECT_EQ(exits({0, 0, 0, 0, 1, 1, 0, 0}), std::set{Park});
}

}  // namespace
