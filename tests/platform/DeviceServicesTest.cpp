/*
 * Runs settings, analytics, notifications, remote configuration and rewarded videos on the test
 * engine, with their files in a data folder and a loopback server for the network. Most tests
 * write a file or prepare an answer, let the engine step or restart, and then read back values,
 * files and logged errors. Results of fetches and videos arrive through callbacks while the engine
 * steps, so the fixtures collect them and the tests step until they come. Tests that depend on the
 * date substitute the clock and end the substitution when done.
 */
#include <gmock/gmock.h>

#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Clock.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/input/InputFeed.h"
#include "platform/notifications/Notifications.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Services = EngineTest;

/// A JSON object of exactly that many bytes, holding `members` (each followed by a comma) and some padding.
std::string ObjectOfSize(std::size_t bytes, std::string_view members = "") {
    // The object without padding: 10 bytes for {"pad":""} plus the members. For 20 bytes and no
    // members, 10 padding characters follow. The size asked for must be no less than this frame,
    // or the unsigned subtraction wraps round.
    const std::size_t frame = std::string_view(R"({"pad":""})").size() + members.size();
    return fmt::format(R"({{{}"pad":"{}"}})", members, std::string(bytes - frame, 'x'));
}

TEST_F(Services, TheDataFoldersFilesTakeAMegabyteAndNotAByteMore) {
    constexpr std::size_t kLimit = 1 << 20;
    EXPECT_EQ(Settings::kFileLimit, kLimit);
    // The size that fits comes first, because nothing in the loop removes the .damaged files that
    // the second size leaves, and the first round expects none.
    for (const std::size_t size : {kLimit, kLimit + 1}) {
        SCOPED_TRACE(size);
        Files::Write("settings.json", ObjectOfSize(size, R"("adverts":{"appId":"9"},)"));
        Files::Write("notifications.json", ObjectOfSize(size, R"("channels":[{"id":"kept"}],)"));
        Restart();
        const bool fits = size == kLimit;
        EXPECT_EQ(Settings::Text("adverts.appId") == "9", fits);
        EXPECT_EQ(Files::Exists("settings.json.damaged"), !fits);
        EXPECT_EQ(Files::Exists("notifications.json.damaged"), !fits);
        EXPECT_EQ(TookError("larger than 1048576 bytes"), !fits);
    }
}

TEST_F(Services, TheDataFoldersSettingsOverrideSingleDeclaredValuesUnlessMalformed) {
    Files::Write("settings.json", R"({"adverts": {"appId": "9", "colour": "red"}})");
    Restart();
    EXPECT_EQ(Settings::Text("adverts.appId"), "9");
    EXPECT_EQ(Settings::Text("adverts.bannerUnit"), "local-banner");
    EXPECT_FALSE(Settings::Has("adverts.colour"));
    EXPECT_TRUE(Logged("\"adverts.colour\" is no setting and is passed over"));

    // The text breaks off inside a string. The error has to name the file without quoting its
    // contents, which may hold a key, and the valid part before the break must not count either.
    Files::Write("settings.json", R"({"adverts": {"appId": "9"}, "geoIp": {"key": "hush)");
    Restart();
    EXPECT_TRUE(TookError("settings.json"));
    EXPECT_FALSE(Logged("hush"));
    EXPECT_NE(Settings::Text("adverts.appId"), "9");
}

TEST_F(Services, AnalyticsAreJsonLinesInAFileThatStaysSmall) {
    // Four thousand events of over 1000 characters make more than 4 MB, so the file can stay under
    // its bound only by dropping lines. The event logged after them must be among those kept.
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 100; ++i) Analytics::LogEvent("filler", "text", std::string(1000, 'x'));
        Step();
    }
    Analytics::Earn("coins", 250);
    // No Step of the test's own follows the last event, so it must reach the file through the
    // restart.
    Restart();
    const std::string lines = *Files::Read("analytics.jsonl");
    EXPECT_LT(lines.size(), 1'000'000u);
    EXPECT_THAT(lines, HasSubstr(R"("parameters":{"virtual_currency_name":"coins","value":"250"}})"
                                 "\n"));
}

TEST_F(Services, AnalyticsGoToANewFileWhenTheirsIsRemovedDuringPlay) {
    Analytics::LogEvent("before", "text", "a");
    Step();
    // On Linux a removed file that is still open goes on taking writes that nobody can read by its
    // name, so the loss has to be noticed for the second event to be found.
    ASSERT_TRUE(Files::Delete("analytics.jsonl"));
    Analytics::LogEvent("after", "text", "b");
    Step();
    const std::optional<std::string> lines = Files::Read("analytics.jsonl");
    ASSERT_TRUE(lines);
    EXPECT_THAT(*lines, HasSubstr(R"("event":"after")"));
    EXPECT_THAT(*lines, Not(HasSubstr(R"("event":"before")")));
}

TEST_F(Services, NotificationsOutliveARestartAndFallDueOnce) {
    DateTime::Substitute(DateTime(2026, 3, 10, 12));
    Notification reminder;
    reminder.fireTime = DateTime(2026, 3, 10, 16);
    // The two notifications differ in their text alone, so the second takes the place of the first
    // instead of joining it.
    for (const char* text : {"replaced", "kept"}) {
        reminder.text = text;
        Notifications::Schedule(reminder);
    }
    Restart();
    std::vector<std::string> received;
    Notifications::SetReceivedCallback([&](const Notification& due) { received.push_back(due.text); });
    Step();
    EXPECT_THAT(received, IsEmpty());
    // Noon plus four hours is exactly the time set, which already counts as due. Three steps show
    // that it is delivered once and not on each step.
    DateTime::Advance(TimeSpan::FromHours(4));
    Step(3);
    EXPECT_THAT(received, ElementsAre("kept"));
    DateTime::Substitute(std::nullopt);
}

// A damaged schedule or remote-configuration cache says so once, is kept for a look, and the defaults are used.
TEST_F(Services, ADamagedScheduleOrCacheIsKeptAsideAndItsDefaultsUsed) {
    for (const char* file : {"notifications.json", "remote-config.json"}) {
        // One text breaks off midway; the other is valid JSON but an array where an object is
        // expected.
        for (const char* damage : {R"({"channels": [{"Price": )", "[1, 2]"}) {
            // The engine goes before the damage is written, so nothing that it saves while closing
            // can replace the damaged file.
            engine.reset();
            Files::Write(DataFolder() / file, damage);
            Restart();
            EXPECT_TRUE(TookError(fmt::format("{} is damaged", file))) << file;
            EXPECT_EQ(Files::Read(std::string(file) + ".damaged"), damage);
            // Removing the copy makes the next round prove that it sets its own aside.
            Files::Delete(std::string(file) + ".damaged");
        }
    }
    EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
    // Scheduling after the damage must write a new file under the old name.
    Notifications::Schedule({});
    Step();
    EXPECT_TRUE(Files::Exists("notifications.json"));
}

class Remote : public EngineTest {
protected:
    Remote() { Begin(); }

    // Names the source and the defaults; a test that restarts the engine calls it again before it
    // reads values.
    void Begin() {
        Settings::Override("remoteConfig.source", server.Url("/config"));
        RemoteConfig::SetDefaults(
            {{"Speed", 1.5f, {{0, 10}}}, {"Price", 100, {{0, 1000}}}, {"List", "1,2", {{0, 9}}, false, 1}});
    }

    // With the default age of zero a kept answer is too old to serve, so the server is asked
    // unless a wait is in force. The callback must not run inside the call itself, even when the
    // answer comes from the cache; it comes during a later step.
    RemoteConfig::FetchInfo Fetch(TimeSpan cacheAge = {}) {
        std::optional<RemoteConfig::FetchInfo> result;
        RemoteConfig::Fetch(cacheAge, [&](const RemoteConfig::FetchInfo& info) { result = info; });
        EXPECT_FALSE(result);
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value();
    }

    LoopbackServer server;
};

TEST_F(Remote, FetchedValuesCountOnceActivatedAndOutliveARestart) {
    server.On("/config", {.body = R"({"Speed": "2.5", "Price": "free", "List": "3"})"});
    EXPECT_EQ(Fetch().status, RemoteConfig::FetchStatus::Success);
    // A successful fetch leaves the values in use alone until Activate.
    EXPECT_EQ(RemoteConfig::GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(RemoteConfig::Activate());
    // The answer just fetched is younger than the default age, so it serves again and the server's
    // count stays at one.
    Fetch(RemoteConfig::kDefaultCacheAge);
    EXPECT_EQ(server.Count("/config"), 1);

    Restart();
    Begin();
    EXPECT_EQ(RemoteConfig::GetFloat("Speed"), 2.5f);
    // The same fetched text, 2.5, read as a whole number loses its fraction.
    EXPECT_EQ(RemoteConfig::GetInt("Speed"), 2);
    EXPECT_EQ(RemoteConfig::GetText("List"), "3");
    EXPECT_EQ(RemoteConfig::GetInt("Price"), 100) << "a price that is no number must not become 0";
    EXPECT_TRUE(Logged("\"Price\" is out of its range"));
}

TEST_F(Remote, AnAnswerOrASourceFilePastAMegabyteIsRefusedWhole) {
    constexpr std::size_t kLimit = RemoteConfig::kAnswerLimit;
    EXPECT_EQ(kLimit, 1u << 20);
    for (const bool fromFile : {false, true}) {
        if (fromFile) Settings::Override("remoteConfig.source", "remote.json");
        for (const std::size_t size : {kLimit, kLimit + 1}) {
            SCOPED_TRACE(fmt::format("{} bytes from the {}", size, fromFile ? "file" : "server"));
            const std::string answer = ObjectOfSize(size, R"("Price":7,)");
            // Both arms of a conditional must be void if one is, hence the cast of the write's
            // result.
            fromFile ? void(Files::Write("remote.json", answer)) : server.On("/config", {.body = answer});
            const bool fits = size == kLimit;
            EXPECT_EQ(Fetch().status, fits ? RemoteConfig::FetchStatus::Success : RemoteConfig::FetchStatus::Failure);
            EXPECT_EQ(RemoteConfig::Activate(), fits);
            if (fits) {
                EXPECT_EQ(RemoteConfig::GetInt("Price"), 7);
            }
            // Too large a source file is set aside as damaged, while a refused answer from the
            // server leaves no such file. The fitting size again comes first.
            EXPECT_EQ(Files::Exists("remote.json.damaged"), fromFile && !fits);
        }
    }
    EXPECT_TRUE(TookError("larger than"));
}

TEST_F(Remote, AListTakesSixteenTimesItsDefaultsItemsAndNamesOfTheLongestShown) {
    RemoteConfig::SetDefaults({{"Days", "1,Bob", {{0, 9}}, true, 1}});
    // Makes items - 1 nines and then a name: list(2, 3) is "9,ééé". The é takes two bytes in
    // UTF-8, so a limit that counted bytes would refuse names of half the length allowed.
    const auto list = [](std::size_t items, std::size_t nameLength) {
        std::string name;
        for (std::size_t i = 0; i < nameLength; ++i) name += "é";
        return Strings::Join(std::vector<std::string>(items - 1, "9"), ",") + "," + name;
    };
    // The default "1,Bob" has two items, and the limit is a multiple of that number.
    const std::size_t most = 2 * RemoteConfig::kListFactor;
    for (const auto& [value, fits] : {std::pair{list(most, 3), true},
                                      {list(most + 1, 3), false},
                                      {list(2, Strings::kLongestShownName), true},
                                      {list(2, Strings::kLongestShownName + 1), false}}) {
        RemoteConfig::Override("Days", value);
        EXPECT_EQ(RemoteConfig::GetText("Days"), fits ? value : "1,Bob") << value.size();
    }
    EXPECT_EQ(CountLogged("\"Days\" is out of its range"), 1) << "once for the key";
}

TEST_F(Remote, AFailedFetchChangesNothingAndAThrottledOneIsNotRepeated) {
    // Valid JSON, but an array and not an object, so it is an error and not a success without
    // values.
    server.On("/config", {.body = "[1]"});
    EXPECT_EQ(Fetch().failureReason, RemoteConfig::FailureReason::Error);
    server.On("/config", {.status = 429, .headers = {{"Retry-After", "3600"}}});
    EXPECT_EQ(Fetch().failureReason, RemoteConfig::FailureReason::Throttled);
    EXPECT_EQ(Fetch().failureReason, RemoteConfig::FailureReason::Throttled);
    // Three fetches but two requests: the third fell within the hour that the server asked for and
    // was answered without it.
    EXPECT_EQ(server.Count("/config"), 2);
    EXPECT_FALSE(RemoteConfig::Activate());
}

TEST_F(Remote, AClockPutBackHoldsOffAFetchNoLongerThanItsWaitOrItsCacheAge) {
    const TimeSpan hour(1, 0, 0);
    const TimeSpan year = TimeSpan::FromDays(365);
    DateTime::Substitute(DateTime(2026, 3, 10, 12));
    server.On("/config", {.status = 429, .headers = {{"Retry-After", "3600"}}});
    EXPECT_EQ(Fetch().failureReason, RemoteConfig::FailureReason::Throttled);
    // The wait was to end at 13:00 on a day that is now a year ahead. It still holds at first, but
    // for an hour at most from the new time, so a fetch an hour and a second later goes out.
    DateTime::Advance(-year);
    EXPECT_EQ(Fetch().failureReason, RemoteConfig::FailureReason::Throttled);
    DateTime::Advance(hour + TimeSpan(0, 0, 1));
    server.On("/config", {.body = R"({"Price": 7})"});
    EXPECT_EQ(Fetch(hour).status, RemoteConfig::FetchStatus::Success);
    EXPECT_EQ(server.Count("/config"), 2);

    // Now the kept answer carries a time a year ahead. It may serve for its hour, not for the
    // whole year: of the next two fetches one reaches the server, making three requests.
    DateTime::Advance(-year);
    Fetch(hour);
    DateTime::Advance(hour + TimeSpan(0, 0, 1));
    Fetch(hour);
    EXPECT_EQ(server.Count("/config"), 3);
    DateTime::Substitute(std::nullopt);
}

TEST_F(Remote, AFetchStillUnderWayWhenTheServiceClosesIsCancelled) {
    std::optional<RemoteConfig::FetchInfo> result;
    RemoteConfig::Fetch({}, [&](const RemoteConfig::FetchInfo& info) { result = info; });
    // Closing calls the waiting callback at once, with no step in between, so whoever asked hears
    // of the end.
    RemoteConfig::Close();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_EQ(result->status, RemoteConfig::FetchStatus::Pending);
}

class Video : public EngineTest {
protected:
    // Every test starts with the video on show. Loading finishes on a step and not within the
    // call, so Show has to wait for that step.
    Video() {
        video->events.rewardEarned = [this](const std::string&, int) { events.push_back("reward"); };
        video->events.closed = [this] { events.push_back("closed"); };
        video->Load({});
        EXPECT_FALSE(video->IsLoaded());
        Step();
        video->Show();
    }

    std::unique_ptr<Advert> video = Adverts::Provider().CreateRewarded("unit");
    std::vector<std::string> events;
};

TEST_F(Video, StopsTheGamesClockUntilItHasBeenWatched) {
    const float shownAt = Clock::GameTime();
    // Stops 0.1 seconds short of the end; the next wait passes it by as much. The game's time must
    // not have moved at all until then, which is why it is compared exactly.
    Wait(Settings::Float("adverts.rewardedSeconds") - 0.1f);
    EXPECT_EQ(Clock::GameTime(), shownAt);
    EXPECT_THAT(events, IsEmpty());
    Wait(0.2f);
    EXPECT_GT(Clock::GameTime(), shownAt);
    // The order counts: the reward is reported before the closing.
    EXPECT_THAT(events, ElementsAre("reward", "closed"));
    EXPECT_FALSE(video->IsLoaded());
}

TEST_F(Video, OnlyItsCloseButtonEndsItEarlyAndThatForfeitsTheReward) {
    const auto tap = [&](Vec2 at) {
        InputFeed::Finger(0, TouchPhase::Began, at);
        InputFeed::Finger(0, TouchPhase::Ended, at);
        Step(4);
    };
    // A tap elsewhere on the video does nothing; the second tap, on the button, closes it without
    // a reward.
    tap({270, 480});
    EXPECT_THAT(events, IsEmpty());
    tap({495, 915});
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Video, SaysNothingOnceDestroyed) {
    // Destroying the advert in the middle of its showing must also take it off the screen, and no
    // callback may follow.
    video.reset();
    Wait(10);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(LocalAdverts::Current().CoversScreen());
}

}  // namespace
