#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class DWManagedGameObject;
class stCell;

struct CarSceneryObject {
    std::shared_ptr<DWManagedGameObject> Mesh;
    /// Crossings a second.
    float Speed = 1;
    /// Its progress across the cell, 0 to 1.
    float Timer = 0;
};

/// Cars that cross a cell from side to side, evenly spaced and without end.
class CarSceneryObjectManager : public Component {
public:
    void Describe(Schema& schema) override;

    void OnConstruct(int count, std::shared_ptr<const stCell> cell);
    void OnUpdate();
    void Release();

    Ref<SceneObject> CarMeshPrefab;
    std::vector<CarSceneryObject> m_CarMeshes;

private:
    bool CrossesAlongX() const;
    void SetCarPosition(const CarSceneryObject& car) const;

    std::shared_ptr<const stCell> CurrentCell;
};
