#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "track/level/LevelEnums.h"

/// An environment's obstacle pack: a template for each kind, in the fields `Avoid_1` to `Slidey`.
class NurlaRunObstacles : public Component {
public:
    void Describe(Schema& schema) override;

    SceneObject* TemplateOf(QNObstacleType type) const { return m_Templates[static_cast<int>(type)]; }
    /// What a placed obstacle of that kind is called. The runner's probes and the death event read these names.
    static const char* ObjectNameOf(QNObstacleType type);

private:
    std::array<Ref<SceneObject>, kObstacleTypeCount> m_Templates;
};
