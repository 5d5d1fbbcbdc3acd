#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Url.h"

namespace Morvanix {

/// The client of the leaderboard web service. A screen starts a request and then watches the board's `Got...` flag,
/// which stays clear when no usable answer comes. Without an address for the service, no request is made.
class Leaderboards : public Component {
public:
    enum class RelationshipTypes { Stranger, CurrentUser, Friend };
    enum class PlatformTypes { Facebook = 1, GooglePlay, GameCenter };
    enum class MedalTypes { None, Bronze, Silver, Gold, Platinum, Diamond };

    struct Score {
        std::string name;
        std::string ID;
        PlatformTypes platform{};
        float score = 0;
        RelationshipTypes who{};
    };
    struct WeeklyScore : Score {
        MedalTypes key{};  ///< The league.
    };
    using FriendsScore = Score;
    using OverallScore = Score;

    /// Who is asking, on each of the three networks. Friends are ids between commas.
    struct Identity {
        /// The player of this device.
        static Identity Current();

        std::string FacebookID, FacebookAccessToken, FacebookFriendsCSV;
        std::string GooglePlayID, GooglePlayAccessToken, GooglePlayFriendsCSV;
        std::string GameCenterID, GameCenterData, GameCenterFriendsCSV;
        std::string Version;
    };

    /// For rows that come without a name.
    static constexpr std::array<std::string_view, 8> FakePlayerNames{"Player", "Pal",     "Friend",   "Homie",
                                                                     "Mate",   "Homeboy", "Homegirl", "Buddy"};

    /// Made on first use, and again after its scene has gone.
    static Leaderboards* Instance();
    static void Instantiate() { Instance(); }
    /// 07:00 of the next such day, or of the start's own day if it is one.
    static DateTime GetNextWeekday(DateTime start, DayOfWeek day);
    static void HandleSilentError(int code);

    bool HasService() const { return !appBackendURL.empty(); }
    /// A weekly request is waiting for its answer.
    bool IsFetchingWeekly() const { return WeeklyBoardCoRo.IsRunning(); }
    bool IsFetchingFriends() const { return FriendsBoardCoRo.IsRunning(); }

    // A weekly or friends request replaces the one before it.
    void GetWeeklyScores(const Identity& player = Identity::Current());
    void GetFriendsScores(const Identity& player = Identity::Current());
    void GetAllTimeScores(const Identity& player = Identity::Current());
    void AddScore(const std::string& name, const Identity& player, int score);
    void LoadPlayerData();

    /// Works out ResetTime from Time.
    void GetResetTime();
    /// How long the week's boards still have, by the service's clock; never negative.
    TimeSpan TimeUntilReset() const;

    // Highest first.
    void SortUsersWeeklyScore();
    void SortFriendsScore();
    void SortUserAllTImeScore();

    std::string appBackendURL;  ///< From the setting "leaderboards.url"; paths are appended as they are.

    bool GotWeeklyScores = false;
    bool GotFriendsScores = false;
    bool GotAllTimeScores = false;
    std::vector<WeeklyScore> DiamondWeeklyScores, PlatinumWeeklyScores, GoldWeeklyScores, SilverWeeklyScores,
        BronzeWeeklyScores, UnrankedWeeklyScores;
    std::vector<WeeklyScore> OverallWeeklyScore;  ///< All leagues together.
    std::vector<FriendsScore> FriendsScores;
    std::vector<OverallScore> OverallScores;

    std::int64_t Time = 0;  ///< The service's clock in its last answer, in seconds since 1970; 0 before any.
    DateTime ResetTime;     ///< By the service's clock.

    // The player's own record.
    std::string userId;
    int rank = 0;
    int date = 0;

private:
    void WhenCreated() override;

    /// Leaves `answer` empty unless a board came back.
    Routine RequestBoard(std::string path, Identity player, std::optional<JsonNode>& answer);
    Routine WeeklyBoard(Identity player);
    Routine FriendsBoard(Identity player);
    Routine AllTimeBoard(Identity player);
    Routine PostScore(FormFields fields);
    Routine PlayerRecord();
    std::vector<WeeklyScore>& League(MedalTypes league);

    static inline Ref<Leaderboards> instance;
    RoutineHandle WeeklyBoardCoRo;
    RoutineHandle FriendsBoardCoRo;
    /// The device's universal time when Time was read; a clock put back since finds it ahead, and makes it now.
    mutable DateTime m_AnswerArrived;
};

}  // namespace Morvanix
