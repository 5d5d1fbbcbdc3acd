/*
 * Keeps each kind's count and its "can receive" flag in the secure preferences, under keys from
 * one table. Storing a count that reaches the limit runs MaxedOut, which closes the kind to
 * further tokens and advances its achievement.
 */
#include "track/pickups/Tokens.h"

#include <optional>

#include "core/PlayerData.h"
#include "platform/base/Log.h"
#include "progression/Achievements.h"

namespace {

struct Kind {
    std::string_view canReceiveKey;
    std::string_view amountKey;
    int most;
    std::optional<AchievementType> achievement;
};

/// In the order of `TokenType`.
constexpr Kind kKinds[]{
    {"EricaTokensCanReceive", "EricaTokens", 50, AchievementType::UnlockErica},
    {"BubblesTokensCanReceive", "BubblesTokens", 500, AchievementType::UnlockBubbles},
    {"CoreyTokensCanReceive", "CoreyTokens", 2, AchievementType::UnlockCorey},
    {"EricaBikeTokensCanReceive", "EricaBikeTokens", 25, AchievementType::UnlockDiva},
    {"BubblesBikeTokensCanReceive", "BubblesBikeTokens", 250, AchievementType::UnlockMarmoset},
    {"CoreyBikeTokensCanReceive", "CoreyBikeTokens", 100, AchievementType::UnlockAshwing},
    {"SantaTokensCanReceive", "SantaTokens", 100, std::nullopt},
};

// The enum value is the index, with no range check, so a new kind needs its row at the matching
// place.
const Kind& RowOf(TokenType kind) {
    return kKinds[static_cast<int>(kind)];
}

}  // namespace

bool Tokens::CanReceive() const {
    // A kind with nothing stored yet can receive tokens.
    return PlayerData::GetBoolSecure(std::string(TokenCanReceive()), true);
}

void Tokens::SetCanReceive(bool canReceive) {
    PlayerData::SetBoolSecure(std::string(TokenCanReceive()), canReceive);
}

int Tokens::CurrentTokens() const {
    return PlayerData::GetIntSecure(std::string(TokenAmount()));
}

void Tokens::SetCurrentTokens(int count) {
    PlayerData::SetIntSecure(std::string(TokenAmount()), count);
    // For Erica, 49 is only stored; 50 is stored and then runs MaxedOut. A lower count set later
    // does not turn receiving back on.
    if (count >= MaxTokens()) MaxedOut();
}

void Tokens::MaxedOut() {
    Log::Info("Not Implemented Maxed Out");
}

int KindOfTokens::MaxTokens() const {
    return RowOf(m_Kind).most;
}

std::string_view KindOfTokens::TokenCanReceive() const {
    return RowOf(m_Kind).canReceiveKey;
}

std::string_view KindOfTokens::TokenAmount() const {
    return RowOf(m_Kind).amountKey;
}

void KindOfTokens::MaxedOut() {
    SetCanReceive(false);
    // Santa's row has no achievement, so filling it only clears the flag.
    if (const auto achievement = RowOf(m_Kind).achievement) Achievements::AddProgressToAchievements(*achievement, 1);
}
