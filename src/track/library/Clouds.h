#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class DWManagedGameObject;

/// A source of pooled clouds.
class Clouds : public Component {
public:
    static inline Ref<Clouds> m_Instance;

    void Describe(Schema& schema) override;

    /// High above one square, 0 to 8, of a three-by-three grid that is centred on `position`.
    std::shared_ptr<DWManagedGameObject> SpawnCloud(Vec3 position, Quat rotation, int posInGrid);

    std::vector<Ref<SceneObject>> CloudObjects;

private:
    void WhenCreated() override { m_Instance = this; }
};
