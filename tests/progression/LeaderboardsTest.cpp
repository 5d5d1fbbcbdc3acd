/*
 * Runs the leaderboard client and its screen against a local HTTP server whose answers the tests
 * choose. A request is started by a client call or by opening a tab, and its answer arrives over
 * later frames, so the tests step the game until the client reports that it has finished. The
 * first tests look at the parsed rows, the countdown and failed answers; the last two follow the
 * same rows to the texts on screen. Client() is one shared instance, so a second fetch in a test
 * also shows what becomes of the first one's rows.
 */
#include <gmock/gmock.h>

#include "menus/NMenuManager.h"
#include "platform/config/Settings.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "progression/Leaderboards.h"
#include "progression/MenuLeaderboard.h"
#include "support/LaunchTest.h"
#include "support/LoopbackServer.h"

namespace {

using Morvanix::Leaderboards;
using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The service's clock reads Monday, 9 March 2026, 10:00.
constexpr const char* kWeek = R"({"t": 1773050400, "scores": {
    "5": [{"name": "Dee", "score": 800, "platform": 1}],
    "4": [{"name": "Low", "score": 700, "platform": 1}, {"name": "High", "score": 20000000, "platform": 1}],
    "2": [{"name": "Hidden", "score": 650, "platform": 2}, {"name": "", "score": "600", "who": 1, "platform": 3}],
    "0": [{"name": "Last", "score": 5, "platform": 1}]}})";

class LeaderboardsTest : public LaunchTest {
protected:
    // Members are constructed before this body runs, so the server already has its address. The
    // override is in place before a test sends its first request.
    LeaderboardsTest() { Settings::Override("leaderboards.url", server.Url()); }

    static Leaderboards& Client() { return *Leaderboards::Instance(); }

    // Returns once the client has stopped fetching, whether or not the answer was usable, so
    // callers check GotWeeklyScores themselves. It returns void because ASSERT_TRUE leaves the
    // function with a plain return.
    void FetchWeek(LoopbackServer::Answer answer) {
        server.On("/scores/weekly", std::move(answer));
        Client().GetWeeklyScores();
        ASSERT_TRUE(StepUntil([] { return !Client().IsFetchingWeekly(); }));
    }

    static std::vector<std::string> Names(const auto& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row.name);
        return names;
    }

    LoopbackServer server;
};

TEST_F(LeaderboardsTest, TheWeekIsFilteredSortedAndCountedDownByTheServicesClock) {
    // A device date far from the service's shows that the week is worked out from the answer's "t"
    // and not from the device's clock.
    DateTime::Substitute(DateTime(1999, 1, 1));
    FetchWeek({.body = kWeek});
    ASSERT_TRUE(Client().GotWeeklyScores);
    // The boards are merged by score: 20000000, 800, 700, 600, 5. "Hidden" is dropped for its
    // platform 2, the nameless row marked "who": 1 becomes "Me", and its score is read although it
    // is sent as a string.
    EXPECT_THAT(Names(Client().OverallWeeklyScore), ElementsAre("High", "Dee", "Low", "Me", "Last"));
    EXPECT_THAT(Names(Client().PlatinumWeeklyScores), ElementsAre("High", "Low"));
    // The identity fields are sent even when they are empty, so the service gets the same set of
    // names from a player who has not signed in.
    EXPECT_EQ(server.Requests().at(0).body,
              "fb_id=&fb_token=&fb_friends=&gp_id=&gp_token=&gp_friends=&gc_id=&gc_data=&gc_friends=&version=");

    // From Monday 10:00 to the next Monday 07:00 is 6 days and 21 hours, which is 165 hours.
    EXPECT_EQ(Client().ResetTime, DateTime(2026, 3, 16, 7));
    EXPECT_EQ(Client().TimeUntilReset(), TimeSpan(165, 0, 0));
    // This is one hour past the reset, so the countdown has gone on to the following one: 168 - 1
    // = 167 hours.
    DateTime::Advance(TimeSpan(166, 0, 0));
    EXPECT_EQ(Client().TimeUntilReset(), TimeSpan(167, 0, 0));
    // The device's clock put back: the answer counts as come now, rather than its service's week as a year ago.
    DateTime::Advance(-TimeSpan::FromDays(365));
    EXPECT_EQ(Client().TimeUntilReset(), TimeSpan(165, 0, 0));
    // The countdown runs on from the moment that the clock was put back: 165 - 2 = 163 hours.
    DateTime::Advance(TimeSpan(2, 0, 0));
    EXPECT_EQ(Client().TimeUntilReset(), TimeSpan(163, 0, 0));
}

TEST_F(LeaderboardsTest, ABoardKeepsSixteenHundredRowsAndNamesOfTheLongestShown) {
    const auto row = [](const std::string& name) { return fmt::format(R"({{"name":"{}","platform":1}})", name); };
    const std::string longest(Strings::kLongestShownName, 'n');
    // The first size is exactly the limit and the second is one row over it. So the message about
    // rows is logged once for the two fetches, while the overlong name, present in both, is logged
    // twice.
    for (const std::size_t rows : {1'600u, 1'601u}) {
        std::vector<std::string> board{row(longest), row(longest + 'n')};
        // Fills the board up from its two special rows. No row has a score, so they tie, and the
        // checks on rows 0 and 1 rely on ties keeping the order in which they were sent.
        board.resize(rows, row("x"));
        FetchWeek({.body = R"({"scores": {"4": [)" + Strings::Join(board, ",") + "]}}"});
        EXPECT_EQ(Client().PlatinumWeeklyScores.size(), 1'600u);
        EXPECT_EQ(Client().PlatinumWeeklyScores.at(0).name, longest);
        EXPECT_NE(Client().PlatinumWeeklyScores.at(1).name.size(), longest.size() + 1) << "a made-up name stands in";
    }
    EXPECT_EQ(CountLogged("rows of a board are kept"), 1);
    EXPECT_EQ(CountLogged("names longer than 256 characters are replaced"), 2);
}

TEST_F(LeaderboardsTest, AFailingOrMalformedAnswerIsNoAnswer) {
    // A good week comes first, so that rows left over from it would show up after a failed fetch.
    FetchWeek({.body = kWeek});
    using Answer = LoopbackServer::Answer;
    for (const Answer& answer :
         {Answer{500, kWeek}, {200, R"({"t": 5, "scores": {"5": [)"}, {200, "<html>"}, {200, "7"}, {200, ""}}) {
        FetchWeek(answer);
        EXPECT_FALSE(Client().GotWeeklyScores) << answer.body;
        EXPECT_THAT(Client().OverallWeeklyScore, IsEmpty());
        EXPECT_EQ(Client().Time, 1773050400);
    }
}

TEST_F(LeaderboardsTest, ASlowAnswerHoldsNothingUpAndIsOvertakenByTheNext) {
    server.On("/scores/weekly", {.body = kWeek, .stalls = true});
    Client().GetWeeklyScores();
    // Waits until the server has the request, so that the second fetch overtakes one that is
    // really under way.
    ASSERT_TRUE(StepUntil([&] { return server.Count("/scores/weekly") == 1; }));
    Wait(1);
    EXPECT_TRUE(Client().IsFetchingWeekly());

    FetchWeek({.body = R"({"scores": {"1": [{"name": "Quick", "platform": 1}]}})"});
    EXPECT_THAT(Names(Client().OverallWeeklyScore), ElementsAre("Quick"));
}

TEST_F(LeaderboardsTest, TheOtherRequestsSpeakTheServicesProtocol) {
    const std::string board =
        R"({"t": 1, "scores": [{"who": 1, "score": 1}, {"name": "Bo", "platform": 1, "score": 2}, {}]})";
    server.On("/scores/friends", {.body = board});
    server.On("/scores/all_time", {.body = board});
    server.On("/me", {.body = R"({"gcode": 10001, "player_id": "p7", "rank": 3})"});
    // The name holds both characters that separate form fields. It comes back whole from the
    // parsed parameters, so it must have been escaped when it was sent.
    Client().AddScore("A&B=C", {}, 120);
    ASSERT_TRUE(StepUntil([&] { return server.Count("/scores/add") == 1; }));
    EXPECT_EQ(server.Requests().at(0).parameters.at("name"), "A&B=C");
    EXPECT_EQ(server.Requests().at(0).parameters.at("score"), "120");

    Client().GetFriendsScores();
    Client().GetAllTimeScores();
    Client().LoadPlayerData();
    // The three requests run side by side and may finish in whatever order, so the wait is for the
    // result of each one.
    ASSERT_TRUE(StepUntil([] { return Client().GotFriendsScores && Client().GotAllTimeScores && Client().rank == 3; }));
    // Two of the three rows stay, with the higher score first, and a row without a name is given
    // one of FakePlayerNames.
    EXPECT_THAT(Names(Client().FriendsScores), ElementsAre("Bo", AnyOfArray(Leaderboards::FakePlayerNames)));
    EXPECT_EQ(Client().userId, "p7");
    // The error code is logged, yet the rank and the player ID in the same answer are still used.
    EXPECT_TRUE(Logged("Silent Error: 10001"));
}

TEST_F(LeaderboardsTest, TheScreenShowsTheServersRowsUnderEachLeaguesBest) {
    server.On("/scores/weekly", {.body = kWeek});
    Preferences::SetInt("HasSetAge", 1);
    Launch();
    MenuLeaderboard& screen = *NMenuManager::Manager->m_Leaderboard;
    NMenuManager::Manager->DisplayLeaderboards();
    // Five is the number of rows that are left of the week after filtering, as in the test of the
    // client.
    ASSERT_TRUE(StepUntil([&] { return screen.WeeklyLeaderBoardEntries.size() == 5; }));
    Step();

    for (const char* text : {"High", "Dee", "BEST: 800", "BEST: 20000000"})
        EXPECT_THAT(ui::VisibleTexts(), Contains(text));
    // The 165 hours are 6 days and 21 hours; a moment later the display is already below that. The
    // seconds keep running, so the text is compared only up to them.
    EXPECT_THAT(screen.TimeBeforeReset->text, testing::StartsWith("6 days | 20 hours | 59 mins | "));
    EXPECT_FALSE(screen.Leagues[0].Empty->IsActive());
    EXPECT_TRUE(screen.Leagues[2].Empty->IsActive());

    server.On("/scores/weekly", {.status = 500});
    // Opening the tab again fetches again. The failed answer must take away the old rows and the
    // league's best along with them.
    screen.OpenTopRunOnClick();
    ASSERT_TRUE(StepUntil([] { return !Client().IsFetchingWeekly(); }));
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(Contains(testing::AnyOf("High", "BEST: 800"))));
}

TEST_F(LeaderboardsTest, TheFriendsTabShowsTheServersFriendsHighestFirst) {
    // "Stranger" has the highest score but platform 2, so it would head the list if the filter
    // were missed. The rest are sent out of order and should come out as 450, 300, 120.
    server.On("/scores/friends", {.body = R"({"t": 1773050400, "scores": [{"name": "Ann", "score": 300, "platform": 1},
        {"name": "Stranger", "score": 900, "platform": 2}, {"name": "Bob", "score": 450, "platform": 1, "who": 2},
        {"name": "", "score": 120, "platform": 3, "who": 1}]})"});
    Preferences::SetInt("HasSetAge", 1);
    Launch();
    MenuLeaderboard& screen = *NMenuManager::Manager->m_Leaderboard;
    NMenuManager::Manager->DisplayLeaderboards();
    Step(2);
    // Goes through the button itself, so its link to the friends tab is tested too.
    screen.Highscores->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return screen.FriendsLeaderBoardEntries.size() == 3; }));
    Step();

    std::vector<std::string> shown;
    for (const auto& row : screen.FriendsLeaderBoardEntries) shown.push_back(row->PlayerName->text);
    EXPECT_THAT(shown, ElementsAre("Bob", "Ann", AnyOfArray(Leaderboards::FakePlayerNames)));
    for (const char* text : {"Bob", "450", "Ann", "300", "120"}) EXPECT_THAT(ui::VisibleTexts(), Contains(text));
    EXPECT_THAT(ui::VisibleTexts(), testing::Not(Contains(testing::AnyOf("Stranger", "No friends' scores yet"))));
    // The player's own row, marked "who": 1, has the lowest score and so comes last. It has a
    // background colour of its own, unlike the first row.
    const PlayerEntry& own = *screen.FriendsLeaderBoardEntries.back();
    EXPECT_EQ(own.EntryBG->color, own.PlayerColour);
    EXPECT_EQ(screen.FriendsLeaderBoardEntries[0]->EntryBG->color, own.DefaultBGColour2);

    server.On("/scores/friends", {.status = 500});
    screen.OpenHighscoresOnClick();
    ASSERT_TRUE(StepUntil([] { return !Client().IsFetchingFriends(); }));
    Step();
    // The failed fetch empties the list, and the text that was absent while there were rows takes
    // their place.
    EXPECT_THAT(screen.FriendsLeaderBoardEntries, IsEmpty());
    EXPECT_THAT(ui::VisibleTexts(), Contains("No friends' scores yet"));
}

}  // namespace
