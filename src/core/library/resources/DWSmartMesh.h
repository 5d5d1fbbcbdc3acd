#pragma once

#include <string>
#include <vector>

#include "core/library/resources/DWSmartMaterial.h"
#include "platform/scene/SceneObject.h"

/// Names a mesh and the materials that go with it.
struct DWSmartMesh {
    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }

    Ref<SceneObject> obj;
    std::string Name;
    std::string MeshPath;
    std::vector<DWSmartMaterial> Materials;
};
