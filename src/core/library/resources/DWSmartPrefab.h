#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A template that is loaded by name on first use.
class DWSmartPrefab : public Component {
public:
    void Describe(Schema& schema) override;
    /// None when there is no such template.
    SceneObject* GetPrefab();
    void Load();
    void Unload() { prefabObject = nullptr; }

    Ref<SceneObject> prefabObject;
    std::string prefabName;
};
