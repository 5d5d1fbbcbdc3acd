#pragma once

#include <vector>

#include "core/TrackEnums.h"
#include "core/library/resources/DWSmartMaterial.h"
#include "platform/scene/Component.h"

class stCell;

/// Loads and unloads the textures of lists of materials.
class KelvoResourceManager : public Component {
public:
    static inline bool SimulateLoadingInEditor = true;

    static KelvoResourceManager* Instance();
    static bool IsInEditor() { return false; }
    static void LoadTextureList(std::vector<DWSmartMaterial>& materials);
    static void UnloadTextureList(std::vector<DWSmartMaterial>& materials);

    void Describe(Schema& schema) override;

    std::vector<DWSmartMaterial> NewYorkMaterials;

private:
    void WhenCreated() override { _Instance = this; }

    static inline Ref<KelvoResourceManager> _Instance;
};

/// The tiles of a cell that belongs to no environment: there are none.
struct KelvoEnvironmentHelper {
    static SceneObject* GetRandomRunATile(const stCell&, bool /*nextIsStraight*/) { return nullptr; }
    static SceneObject* GetRandomRunBTile(const stCell&, bool /*nextIsStraight*/) { return nullptr; }
    static SceneObject* GetTransition(const stCell&, enCellSubTheme) { return nullptr; }
    static SceneObject* GetStartTile(const stCell&) { return nullptr; }
};

class ZubboRunEnvironmentManager {};
