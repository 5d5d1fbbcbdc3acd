#pragma once

#include <vector>

#include "menus/MenuFwd.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

class Mission;
class SceneObject;
class Schema;

/// The view of one mission, as a record within a screen. Its animations run on the run controller, so that they
/// outlive the screen's panel.
class MissionTabObject {
public:
    MissionTabObject() = default;
    MissionTabObject(MissionTabObject&&) = default;
    MissionTabObject& operator=(MissionTabObject&&) = default;
    ~MissionTabObject() { m_Animation.Stop(); }

    void Describe(Schema& schema);

    /// With `resetPos`, also ends a completion animation.
    void UpdateWithMission(const Mission& mission, bool resetPos);
    void ResetToStartPos();
    /// Pulses the star, slides off and comes back showing `next`.
    void AnimateComplete(const Mission& next);

    Ref<SceneObject> ParentObject;  ///< What slides.
    Ref<ui::Text> Description, Progress;
    Ref<ui::Image> ProgressFill, IconSlot;
    TexturePtr Icon;
    std::vector<Ref<SceneObject>> Stars;  ///< As many are shown as the mission pays, and at least the first.
    float SlideDistance = 1000;           ///< From the middle to out of sight, in canvas units.

    const Mission* currentMission = nullptr;
    const Mission* nextMission = nullptr;
    bool IsAnimating = false;

private:
    Routine Complete();
    Routine Slide(Vec3 from, Vec3 to, float seconds);

    RoutineHandle m_Animation;
    Vec3 m_StartPosition;
};
