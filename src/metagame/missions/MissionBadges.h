#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"

/// Which badge stands for which rank.
class MissionBadges : public Component {
public:
    struct Badge {
        void Describe(Schema& schema);

        std::vector<int> LevelsShownAt;
        Ref<SceneObject> BadgeIcon;
    };

    static inline Ref<MissionBadges> Instance;

    void Describe(Schema& schema) override;
    /// By the rank's number as the player sees it; `MoreComingSoon` for one without a badge.
    SceneObject* GetBadgeAtLevel(int level) const;

    Ref<SceneObject> MoreComingSoon;
    std::vector<Badge> AllBadges;

private:
    void WhenCreated() override { Instance = this; }
    void BeforeFirstFrame() override;

    std::map<int, Ref<SceneObject>> BadgeToLevel;
};
