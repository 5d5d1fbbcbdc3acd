/*
 * Keeps a count of watched videos per character and unlocks a character once its count is reached.
 * WatchVideo passes the index to VideoRewardHelper, whose award step raises videosWatched, then
 * calls SaveData and CheckUnlocked. WhenCreated loads the counts first, because SaveData writes
 * all of them back.
 */
#include "services/rewards/MVCharacterRewards.h"

#include "core/PlayerData.h"
#include "metagame/characters/CharacterData.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "services/rewards/VideoRewardHelper.h"

namespace Morvanix::Rewards {
namespace {

// A rung named "Fox" keeps its count under "FoxVidsWatched", so two rungs must not share a name.
std::string CountKey(const MVCharacterRewards::CharacterReward& rung) {
    return rung.name + "VidsWatched";
}

}  // namespace

REGISTER_COMPONENT(MVCharacterRewards);

void MVCharacterRewards::CharacterReward::Describe(Schema& schema) {
    FIELD(name);
    FIELD(characterID);
    FIELD(videosToWatch);
}

void MVCharacterRewards::Describe(Schema& schema) {
    FIELD(characterRewards);
}

void MVCharacterRewards::WatchVideo(int index) {
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    videos.rewardCharacterNo = index;
    videos.WatchVideo(::RewardType::Character);
}

void MVCharacterRewards::CheckUnlocked() {
    for (const CharacterReward& rung : characterRewards) {
        if (rung.videosWatched < rung.videosToWatch) continue;
        CharacterData* character = CharacterData::GetDataForID(rung.characterID);
        // A missing character is skipped, and so is one already unlocked, so repeated checks do
        // nothing more.
        if (character && !character->IsUnlocked()) character->Unlock();
    }
}

void MVCharacterRewards::LoadData() {
    for (CharacterReward& rung : characterRewards) {
        rung.videosWatched = Preferences::GetIntInRange(CountKey(rung), 0, {0, PlayerData::LargestCount});
    }
}

void MVCharacterRewards::SaveData() {
    for (const CharacterReward& rung : characterRewards) Preferences::SetInt(CountKey(rung), rung.videosWatched);
}

void MVCharacterRewards::WhenCreated() {
    Instance = this;
    LoadData();
}

}  // namespace Morvanix::Rewards
