/*
 * Turns the badges' lists of levels into a map before the first frame, for lookup by level.
 */
#include "metagame/missions/MissionBadges.h"

#include "platform/scene/Schema.h"

REGISTER_COMPONENT(MissionBadges);

void MissionBadges::Badge::Describe(Schema& schema) {
    FIELD(LevelsShownAt);
    FIELD(BadgeIcon);
}

void MissionBadges::Describe(Schema& schema) {
    FIELD(MoreComingSoon);
    FIELD(AllBadges);
}

void MissionBadges::BeforeFirstFrame() {
    for (const Badge& badge : AllBadges) {
        // A level listed under two badges goes to the later one in AllBadges.
        for (const int level : badge.LevelsShownAt) BadgeToLevel[level] = badge.BadgeIcon;
    }
}

SceneObject* MissionBadges::GetBadgeAtLevel(int level) const {
    const auto found = BadgeToLevel.find(level);
    return found == BadgeToLevel.end() ? MoreComingSoon : found->second;
}
