#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One row of the awards panel. The missions screen fills it in; its button collects the award.
class ZRMissionLabel : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<ui::Text> MissionName, MissionText, MissionProgression, MissionReward;
    Ref<ui::Image> MainTrophy, TierOne, TierTwo, TierThree, TierFour, Progression, Notif;
    Ref<ui::Button> CollectBtn;
    int MissionNumber = 0;  ///< Its award's place in ZRMissionManager's list.

private:
    void BeforeFirstFrame() override;
};
