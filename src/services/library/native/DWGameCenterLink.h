#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

/// Receives the player's identity from the phone's game service, as native messages to the object "DWGameCenterLink".
/// Nothing is sent to the service, and nothing is stored.
class DWGameCenterLink : public Component {
public:
    static DWGameCenterLink* Instance();
    static std::string LEADERBOARD_SCORE();
    static std::string LEADERBOARD_DIST();

    void Describe(Schema& schema) override;

    void SignIn() {}
    void ShowLeaderboards() {}
    void ShowAchievements() {}
    void CheckForIds() {}
    void SendAchievement(float /*progress*/, std::string_view /*achievementId*/) {}
    void SendScore(int /*score*/, std::string_view /*leaderboardId*/) {}
    bool IsSignedIn() const { return false; }
    bool HasSignedIn() const { return hasSignedIn; }

    /// The token is a secret: never log it.
    void ReceivedAccessToken(std::string_view token) { AccessToken = token; }
    void ReceivedId(std::string_view id);
    void ReceivedName(std::string_view name);
    void ReceivedFriends(std::string_view friends);

    std::string AccessToken;
    std::string GameCenterId;
    std::string ProfileName;
    std::string ProfileImageURL;

private:
    void BeforeFirstFrame() override;

    static inline Ref<DWGameCenterLink> m_Instance;
    static inline bool hasSignedIn = false;
};
