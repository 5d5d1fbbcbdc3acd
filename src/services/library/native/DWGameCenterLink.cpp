/*
 * Keeps the identity that native messages deliver, in one object that outlives scene changes.
 * Instance creates it on first use, and the Received methods may come in any order, since each one
 * handles its own value.
 */
#include "services/library/native/DWGameCenterLink.h"

#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/scene/Schema.h"
#include "services/Persistent.h"

REGISTER_COMPONENT(DWGameCenterLink);

DWGameCenterLink* DWGameCenterLink::Instance() {
    // Native messages are addressed to this object name, so it has to change on both sides
    // together.
    if (!m_Instance) m_Instance = &CreatePersistent<DWGameCenterLink>("DWGameCenterLink");
    return m_Instance;
}

std::string DWGameCenterLink::LEADERBOARD_SCORE() {
    return Settings::Text("gameService.scoreLeaderboard");
}

std::string DWGameCenterLink::LEADERBOARD_DIST() {
    return Settings::Text("gameService.distanceLeaderboard");
}

void DWGameCenterLink::Describe(Schema& schema) {
    OPERATION(ReceivedAccessToken);
    OPERATION(ReceivedId);
    OPERATION(ReceivedName);
    OPERATION(ReceivedFriends);
}

void DWGameCenterLink::ReceivedId(std::string_view id) {
    // The id is kept whether or not a token has arrived; the token only decides about the second
    // log line.
    GameCenterId = id;
    Log::Info("NODE ACCESS GAMECENTER ID {}", id);
    if (!AccessToken.empty()) Log::Info("DW ID GAMECENTER{}", id);
}

void DWGameCenterLink::ReceivedName(std::string_view name) {
    Log::Info("NODE ACCESS NAME GAME CENTER{}", name);
    ProfileName = name;
}

void DWGameCenterLink::ReceivedFriends(std::string_view friends) {
    // The list is only logged, not kept.
    Log::Info("NODE RECEIVED FRIENDS GAME CENTER{}", friends);
}

void DWGameCenterLink::BeforeFirstFrame() {
    Scene::MakePersistent(Object());
}
