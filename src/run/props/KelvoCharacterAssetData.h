#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A model that is loaded when it is wanted: the template at `Path` followed by `Name`.
class KelvoCharacterAssetData : public Component {
public:
    void Describe(Schema& schema) override;

    void Load();
    void Unload() { _ObjectData = nullptr; }
    bool IsLoaded() const { return _ObjectData; }
    /// None, and an error in the log, unless it is loaded.
    SceneObject* ObjectData() const;

    std::string Path;
    std::string Name;

private:
    Ref<SceneObject> _ObjectData;
};
