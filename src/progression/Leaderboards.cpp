/*
 * Fetches score boards from a web service in routines and keeps their rows, sorted, for a screen
 * to poll. A board's routine lowers its flag, empties its lists, waits for RequestBoard, filters
 * and sorts the rows, and raises the flag last, so a raised flag means that the lists are
 * finished. RequestBoard also records the service's clock and the device's time at that moment.
 * The countdown to the weekly reset is worked out from that pair, whichever board brought it.
 */
#include "progression/Leaderboards.h"

#include <algorithm>
#include <span>

#include "core/GameData.h"
#include "core/helpers/MVHelpers.h"
#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/device/Moments.h"
#include "platform/math/Random.h"
#include "platform/net/Fetch.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "services/web/MVNetwork.h"

namespace Morvanix {
namespace {

using enum Leaderboards::MedalTypes;

// Highest first, with the unranked included. WeeklyBoard relies on this order for ties in the
// overall list.
constexpr std::array kLeagues{Diamond, Platinum, Gold, Silver, Bronze, None};
constexpr int kResetHour = 7;
constexpr int kDaysPerWeek = 7;
/// Rows of one board that are kept: the game ships no board, so 16 times the hundred that a league is made for.
constexpr std::size_t kMostRows = 1'600;

/// None for an answer that is missing or is not a JSON object.
std::optional<JsonNode> ParseAnswer(const std::optional<std::string>& text) {
    std::optional<JsonNode> answer = JsonNode::Parse(text.value_or(""));
    return answer && answer->IsObject() ? answer : std::nullopt;
}

/// None for a row that is not shown: only the player's own and those from the social network are.
/// A name past its limit is replaced as a missing one is, and noted in `longName`.
std::optional<Leaderboards::Score> ReadRow(const JsonNode& row, bool namesOwnRow, bool& longName) {
    Leaderboards::Score score{row["name"].AsText(), row["id"].AsText(),
                              static_cast<Leaderboards::PlatformTypes>(row["platform"].AsInt()), row["score"].AsFloat(),
                              static_cast<Leaderboards::RelationshipTypes>(row["who"].AsInt())};
    // The player's own row is kept from any platform, while the rows of others must come from
    // Facebook.
    const bool isOwn = score.who == Leaderboards::RelationshipTypes::CurrentUser;
    if (!isOwn && score.platform != Leaderboards::PlatformTypes::Facebook) return std::nullopt;
    if (!Strings::FitsShownName(score.name)) {
        longName = true;
        score.name.clear();
    }
    // Catches both a name that came empty and one cleared just above for its length.
    if (score.name.empty()) {
        const auto& names = Leaderboards::FakePlayerNames;
        score.name = isOwn && namesOwnRow ? "Me" : names[Random::Range(0, static_cast<int>(names.size()))];
    }
    return score;
}

// Called once after a board has been read, so many long names give one line in the log.
void ReportLongNames(bool longName) {
    if (longName)
        Log::Warning("Leaderboards: names longer than {} characters are replaced", Strings::kLongestShownName);
}

/// The rows of a board, cut to kMostRows with a line.
std::span<const JsonNode> Capped(const JsonNode& rows) {
    // The returned span borrows the rows, so the parsed answer has to outlive it; the board
    // routines hold it in a local.
    const auto count = static_cast<std::size_t>(rows.Count());
    if (count > kMostRows) Log::Warning("Leaderboards: only the first {} rows of a board are kept", kMostRows);
    return {rows.begin(), std::min(count, kMostRows)};
}

// Being stable, the sort leaves rows with equal scores in the order in which they were added.
void SortByScore(auto& rows) {
    std::ranges::stable_sort(rows, std::greater(), &Leaderboards::Score::score);
}

// GetNextWeekday can give a moment already past. On Monday at 09:00 it gives 07:00 of that same
// day, so a week is added. At exactly 07:00 the next reset is also a week away.
DateTime FirstResetAfter(DateTime moment) {
    const DateTime reset = Leaderboards::GetNextWeekday(moment, DayOfWeek::Monday);
    return reset > moment ? reset : reset.AddDays(kDaysPerWeek);
}

// The url and fields are copied into the routine, but `answer` refers to the caller's variable, so
// the caller must wait for this routine to end.
Routine Post(std::string url, FormFields fields, std::optional<std::string>& answer) {
    MVNetwork post(std::move(url));
    for (const auto& [key, value] : fields) post.AddKeyValue(key, value);
    co_await post.PostRequest();
    answer = post.GetResponse();
}

}  // namespace

// Fills the Facebook fields; the other networks' fields and Version stay empty and are posted that
// way.
Leaderboards::Identity Leaderboards::Identity::Current() {
    Identity player;
    player.FacebookID = MVHelpers::FacebookID();
    player.FacebookAccessToken = MVHelpers::FacebookAccessToken();
    player.FacebookFriendsCSV = MVHelpers::FacebookFriendsID();
    return player;
}

Leaderboards* Leaderboards::Instance() {
    if (!instance) instance = &Scene::Create("MVLeaderboardsManager").Add<Leaderboards>();
    return instance;
}

void Leaderboards::WhenCreated() {
    appBackendURL = Settings::Text("leaderboards.url");
}

DateTime Leaderboards::GetNextWeekday(DateTime start, DayOfWeek day) {
    // Adding 7 before taking the remainder keeps the result between 0 and 6. From Saturday to
    // Monday it is 2, and from Monday to Monday it is 0.
    const int daysAhead = (static_cast<int>(day) - static_cast<int>(start.DayOfWeek()) + kDaysPerWeek) % kDaysPerWeek;
    return start.Date().AddDays(daysAhead).AddHours(kResetHour);
}

void Leaderboards::GetResetTime() {
    ResetTime = FirstResetAfter(DateTime::FromUnixTime(Time));
}

TimeSpan Leaderboards::TimeUntilReset() const {
    const DateTime now = DateTime::UtcNow();
    m_AnswerArrived = Moments::Start(m_AnswerArrived, now, "the leaderboard's answer", Moments::KeptInMemory);
    // The service's time now is its last reading plus what the device has counted since. If the
    // answer said Sunday 07:00 and came an hour ago, it is Sunday 08:00 there and 23 hours are
    // left. Because the reset is found afresh from this time and not read from ResetTime, the
    // countdown rolls over to the next week without a new request.
    const DateTime serviceNow = DateTime::FromUnixTime(Time) + (now - m_AnswerArrived);
    return std::max(FirstResetAfter(serviceNow) - serviceNow, TimeSpan());
}

void Leaderboards::HandleSilentError(int code) {
    constexpr std::array kKnownCodes{0, 10001, 10002, 20001, 20002, 50001, 50002};
    // A code outside the list is dropped without a line in the log.
    if (std::ranges::count(kKnownCodes, code) > 0) Log::Info("Silent Error: {}", code);
}

void Leaderboards::GetWeeklyScores(const Identity& player) {
    // The earlier routine is stopped first, since both would otherwise fill the same lists and a
    // late answer could add its rows twice.
    WeeklyBoardCoRo.Stop();
    WeeklyBoardCoRo = StartRoutine(WeeklyBoard(player));
}

void Leaderboards::GetFriendsScores(const Identity& player) {
    FriendsBoardCoRo.Stop();
    FriendsBoardCoRo = StartRoutine(FriendsBoard(player));
}

void Leaderboards::GetAllTimeScores(const Identity& player) {
    StartRoutine(AllTimeBoard(player));
}

void Leaderboards::AddScore(const std::string& name, const Identity& player, int score) {
    // Checked here because PostScore goes straight to Post, without the check that RequestBoard
    // makes for the boards.
    if (!HasService()) return;
    StartRoutine(PostScore({{"name", name},
                            {"fb_id", player.FacebookID},
                            {"fb_token", player.FacebookAccessToken},
                            {"gp_id", player.GooglePlayID},
                            {"gp_token", player.GooglePlayAccessToken},
                            {"gc_id", player.GameCenterID},
                            {"gc_data", player.GameCenterData},
                            {"version", player.Version},
                            {"score", std::to_string(score)}}));
}

void Leaderboards::LoadPlayerData() {
    if (HasService()) StartRoutine(PlayerRecord());
}

// The path and the player are taken by value because a routine goes on after the call that started
// it, when a default argument such as Identity::Current() is already gone.
Routine Leaderboards::RequestBoard(std::string path, Identity player, std::optional<JsonNode>& answer) {
    if (!HasService()) co_return;
    const FormFields fields{{"fb_id", player.FacebookID},
                            {"fb_token", player.FacebookAccessToken},
                            {"fb_friends", player.FacebookFriendsCSV},
                            {"gp_id", player.GooglePlayID},
                            {"gp_token", player.GooglePlayAccessToken},
                            {"gp_friends", player.GooglePlayFriendsCSV},
                            {"gc_id", player.GameCenterID},
                            {"gc_data", player.GameCenterData},
                            {"gc_friends", player.GameCenterFriendsCSV},
                            {"version", player.Version}};
    std::optional<std::string> text;
    co_await Post(appBackendURL + path, fields, text);
    answer = ParseAnswer(text);
    // Leaving here keeps the previous Time and arrival, so an unusable answer does not disturb a
    // running countdown.
    if (!answer) co_return;
    Time = (*answer)["t"].AsLong();
    // Must be stored together with Time: TimeUntilReset adds the time passed since this moment to
    // that reading.
    m_AnswerArrived = DateTime::UtcNow();
    GetResetTime();
}

Routine Leaderboards::WeeklyBoard(Identity player) {
    GotWeeklyScores = false;
    // Emptied before the wait, so rows of an earlier request do not mix with the new ones.
    OverallWeeklyScore.clear();
    for (const MedalTypes league : kLeagues) League(league).clear();
    std::optional<JsonNode> answer;
    co_await RequestBoard("/scores/weekly", player, answer);
    if (!answer) co_return;

    bool longName = false;
    for (const MedalTypes league : kLeagues) {
        // The service keys its leagues by number, from "5" for diamond to "0" for unranked. The
        // cap applies to one league at a time, so the overall list can reach 6 times 1,600, or
        // 9,600 rows.
        for (const JsonNode& row : Capped((*answer)["scores"][std::to_string(static_cast<int>(league))])) {
            const std::optional<Score> score = ReadRow(row, true, longName);
            if (!score) continue;
            League(league).push_back({*score, league});
            OverallWeeklyScore.push_back({*score, league});
        }
    }
    ReportLongNames(longName);
    // Leagues were added from the highest down, so on equal scores the overall list puts the
    // higher league first.
    SortUsersWeeklyScore();
    GotWeeklyScores = true;
}

Routine Leaderboards::FriendsBoard(Identity player) {
    GotFriendsScores = false;
    FriendsScores.clear();
    std::optional<JsonNode> answer;
    co_await RequestBoard("/scores/friends", player, answer);
    if (!answer) co_return;

    bool longName = false;
    for (const JsonNode& row : Capped((*answer)["scores"])) {
        // With false, the player's own row gets a name from the list when it has none, instead of
        // "Me".
        if (const std::optional<Score> score = ReadRow(row, false, longName)) FriendsScores.push_back(*score);
    }
    ReportLongNames(longName);
    SortFriendsScore();
    GotFriendsScores = true;
}

// No screen shows this board, so its rows are paced but not kept.
Routine Leaderboards::AllTimeBoard(Identity player) {
    GotAllTimeScores = false;
    OverallScores.clear();
    std::optional<JsonNode> answer;
    co_await RequestBoard("/scores/all_time", player, answer);
    if (!answer) co_return;

    for (const JsonNode& row : Capped((*answer)["scores"])) {
        // One wait for a Facebook row, so the flag below rises later the more of them the board
        // has.
        if (row["platform"].AsInt() == static_cast<int>(PlatformTypes::Facebook)) co_await GameData::waitForHalfSeconds;
    }
    SortUserAllTImeScore();
    GotAllTimeScores = true;
}

Routine Leaderboards::PostScore(FormFields fields) {
    // Post needs somewhere to put the response, but nothing looks at it, so a refused score goes
    // unnoticed here.
    std::optional<std::string> unread;
    co_await Post(appBackendURL + "/scores/add", fields, unread);
}

Routine Leaderboards::PlayerRecord() {
    HttpResponse response;
    co_await Fetch(HttpRequest::Get(appBackendURL + "/me"), response);
    // A failed request or an unreadable record leaves the values of the last good one in place.
    if (response.Failed()) co_return Log::Info("MVNetwork: LoadPlayerData Error: {}", response.error);
    const std::optional<JsonNode> record = ParseAnswer(response.body);
    if (!record) co_return;
    HandleSilentError((*record)["gcode"].AsInt());
    userId = (*record)["player_id"].AsText();
    rank = (*record)["rank"].AsInt();
    date = (*record)["date"].AsInt();
}

void Leaderboards::SortUsersWeeklyScore() {
    // The league lists hold copies of the overall list's rows, so sorting one does not order the
    // other.
    for (const MedalTypes league : kLeagues) SortByScore(League(league));
    SortByScore(OverallWeeklyScore);
}

void Leaderboards::SortFriendsScore() {
    SortByScore(FriendsScores);
}

void Leaderboards::SortUserAllTImeScore() {
    SortByScore(OverallScores);
}

std::vector<Leaderboards::WeeklyScore>& Leaderboards::League(MedalTypes league) {
    switch (league) {
        case Diamond: return DiamondWeeklyScores;
        case Platinum: return PlatinumWeeklyScores;
        case Gold: return GoldWeeklyScores;
        case Silver: return SilverWeeklyScores;
        case Bronze: return BronzeWeeklyScores;
        // Takes None, the unranked league, and any value outside the enumeration.
        default: return UnrankedWeeklyScores;
    }
}

}  // namespace Morvanix
