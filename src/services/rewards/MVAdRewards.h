#pragma once

#include <memory>
#include <vector>

#include "services/rewards/SavedOnLeaving.h"

class Texture;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The main menu's advert ladder: each video pays the next rung, and the ladder starts again every night at two.
class MVAdRewards : public SavedOnLeaving {
public:
    struct AdReward {
        enum class Reward { Keys, Coins };

        void Describe(Schema& schema);
        void GiveReward() const;

        Reward reward = Reward::Keys;
        int amount = 0;
        std::shared_ptr<Texture> icon;
    };

    void Describe(Schema& schema) override;

    void AdOnClick();
    /// Pays the current rung, shows it on the reward screen and moves on.
    void GiveReward();
    void SetIcon();
    void SaveData() override;

    int adNumber = 0;  ///< The rung that the next video pays.
    Ref<ui::Button> adBtn;
    Ref<ui::Image> adBtnIcon;
    std::vector<AdReward> rewards;  ///< At least seven.
    Ref<SceneObject> chestOpenScreen;
    Ref<ui::Text> rewardCardText;
    Ref<ui::Image> rewardCardIcon;
    Ref<SceneObject> rewardCard;
    Ref<ui::Button> continueBtn;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    void Continue();
};
