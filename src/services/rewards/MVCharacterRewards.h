#pragma once

#include <string>
#include <vector>

#include "services/rewards/SavedOnLeaving.h"

namespace Morvanix::Rewards {

/// The characters that can be unlocked by watching a number of videos each.
class MVCharacterRewards : public SavedOnLeaving {
public:
    struct CharacterReward {
        void Describe(Schema& schema);

        std::string name;  ///< Part of the key that the count is stored under: never change one.
        int characterID = 0;
        int videosToWatch = 0;
        int videosWatched = 0;
    };

    static inline Ref<MVCharacterRewards> Instance;

    void Describe(Schema& schema) override;

    /// Asks for a video that counts towards that entry of `characterRewards`.
    void WatchVideo(int index);
    /// Unlocks every character whose count is reached.
    void CheckUnlocked();
    void LoadData();
    void SaveData() override;

    std::vector<CharacterReward> characterRewards;

private:
    void WhenCreated() override;
};

}  // namespace Morvanix::Rewards
