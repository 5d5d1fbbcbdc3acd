/*
 * Fills one mission tab and animates the change from a finished mission to the next.
 * UpdateWithMission draws a mission and remembers it; AnimateComplete needs that earlier call, and
 * otherwise only stores the next mission. The animation swaps the contents while the tab is out of
 * sight. Missions are held by plain pointer, so they have to outlive their use here.
 */
#include "metagame/missions/MissionTabObject.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "metagame/MenuTime.h"
#include "platform/base/Clock.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Mission.h"
#include "run/csNurlaRun.h"

void MissionTabObject::Describe(Schema& schema) {
    FIELD(ParentObject);
    FIELD(Description);
    FIELD(Progress);
    FIELD(ProgressFill);
    FIELD(Icon);
    FIELD(IconSlot);
    FIELD(Stars);
    FIELD(SlideDistance);
}

void MissionTabObject::UpdateWithMission(const Mission& mission, bool resetPos) {
    if (IconSlot && Icon) IconSlot->sprite = Icon;
    const bool isPlaceholder = mission.Type() == MissionType::NoMoreMissions;
    // A score goal may have grown since it was reached.
    const float progress = mission.IsComplete() ? mission.Goal() : mission.Progress();
    Description->text = Mission::GenerateDescriptionFromMission(mission);
    Progress->text = isPlaceholder ? "" : Numbers::Grouped(progress) + " / " + Numbers::Grouped(mission.Goal());
    // Testing for a reached goal first also keeps a goal of 0 out of the division.
    ProgressFill->fillAmount = isPlaceholder || progress >= mission.Goal() ? 1 : progress / mission.Goal();
    // Starts at 1 because the first star is never hidden. A mission of 2 stars shows indices 0 and
    // 1.
    for (int star = 1; star < std::ssize(Stars); ++star) Stars[star]->SetActive(star < mission.Stars());
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
}

void MissionTabObject::ResetToStartPos() {
    // m_StartPosition is only meaningful once an animation has begun, so an idle tab is left where
    // it is.
    if (!std::exchange(IsAnimating, false)) return;
    m_Animation.Stop();
    Stars.front()->SetLocalScale(Vec3(1));
    ParentObject->SetLocalPosition(m_StartPosition);
}

void MissionTabObject::AnimateComplete(const Mission& next) {
    nextMission = &next;
    if (!currentMission || Stars.empty()) return;
    // A running animation is undone before the position is recorded; otherwise a point in
    // mid-slide would become the resting place.
    ResetToStartPos();
    m_StartPosition = ParentObject->LocalPosition();
    IsAnimating = true;
    m_Animation = csNurlaRun::Instance->StartRoutine(Complete());
}

Routine MissionTabObject::Complete() {
    constexpr float kOutOrInSeconds = 0.5f;
    constexpr float kArrivalSoundSeconds = 0.4f;
    const Vec3 right(SlideDistance, m_StartPosition.y, m_StartPosition.z);
    const Vec3 left(-SlideDistance, m_StartPosition.y, m_StartPosition.z);
    // The sound falls 0.4 seconds into a slide of 0.5, at 0.8 of the way: from -1000 to 0, that is
    // -200.
    const Vec3 nearlyBack = Lerp(left, m_StartPosition, kArrivalSoundSeconds / kOutOrInSeconds);

    co_await ScaleUpDown(Stars.front(), Clock::DeltaTime);
    if (!RunIsPlaying()) GameAudioController::PlayMissionBack();
    co_await Slide(m_StartPosition, right, kOutOrInSeconds);
    // Passing true would reset the position and stop the very routine that is running here.
    UpdateWithMission(*nextMission, false);
    co_await Slide(left, nearlyBack, kArrivalSoundSeconds);
    if (!RunIsPlaying()) GameAudioController::PlayMissionForward();
    co_await Slide(nearlyBack, m_StartPosition, kOutOrInSeconds - kArrivalSoundSeconds);
    IsAnimating = false;
}

Routine MissionTabObject::Slide(Vec3 from, Vec3 to, float seconds) {
    for (float time = 0; time < seconds && !RunIsPlaying(); time += Clock::DeltaTime()) {
        ParentObject->SetLocalPosition(Lerp(from, to, time / seconds));
        co_await GameData::waitForEndOfFrame;
    }
    // The loop ends short of the target, or at once when a run is playing; this places the tab
    // exactly.
    ParentObject->SetLocalPosition(to);
}
