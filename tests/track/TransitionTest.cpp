/*
 * Follows a run through two exits, one from a street and one from a tunnel, with Future as the
 * sole theme that has a chance. The street exit must leave the theme, tunnel height and visit
 * count alone, and the tunnel exit must change all three. The order matters, as the first half
 * compares with values taken before any exit.
 */
#include "support/RunTest.h"
#include "track/environments/ZubboRunEnvironment.h"

namespace {

using TransitionTest = RunTest;

TEST_F(TransitionTest, OnlyATunnelLeadsIntoAnotherEnvironmentWhichStartsWithItsStartTile) {
    using enum enCellTheme;
    StartRun();
    const enCellTheme home = GameData::CurrentTheme;
    // Had the run begun in Future, a change to it could not be seen.
    ASSERT_NE(home, Future);
    World().EnvironmentOf(Future)->isUnlocked = true;
    World().environment->transitionChance = {0, 0, 0, 0, 1, 0, 0, 0};
    const float height = Runner().tunnelHeight;

    const std::shared_ptr<stCell> street = LayExit(enCellSubTheme::InnerCity);
    ASSERT_EQ(street->CellType, enCellType::AreaTransition);
    EXPECT_EQ(GameData::CurrentTheme, home);
    EXPECT_NE(street->ToTheme, enCellSubTheme::InnerCity);
    EXPECT_EQ(Runner().tunnelHeight, height);
    EXPECT_EQ(PlayerData::TimesVisitedFuture(), 0);

    const std::shared_ptr<stCell> tunnel = LayExit(enCellSubTheme::Tunnel);
    EXPECT_EQ(GameData::CurrentTheme, Future);
    EXPECT_EQ(World().environment, World().EnvironmentOf(Future));
    EXPECT_EQ(tunnel->ToTheme, enCellSubTheme::InnerCity);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
    EXPECT_FLOAT_EQ(Runner().tunnelHeight, 1.2f);
    EXPECT_EQ(PlayerData::TimesVisitedFuture(), 1);
    const std::shared_ptr<stCell> next = tunnel->GetNextCell();
    ASSERT_TRUE(next);
    while (!next->HasInitialized && GameData::PlayerPosition.z < tunnel->CellPosition.z) Step();
    // The loop above also ends when the runner reaches the tunnel's cell, so that a cell that is
    // not initialised fails here instead of hanging the test.
    ASSERT_TRUE(next->HasInitialized);
    EXPECT_EQ(next->CellType, enCellType::StartTile);
    EXPECT_EQ(next->CellTheme, Future);
}

}  // namespace
