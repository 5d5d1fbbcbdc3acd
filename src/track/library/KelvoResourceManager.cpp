/*
 * Finds the scene's resource manager on demand and passes a load or unload request on to each
 * material of a list.
 */
#include "track/library/KelvoResourceManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(KelvoResourceManager);

void KelvoResourceManager::Describe(Schema& schema) {
    FIELD(NewYorkMaterials);
}

KelvoResourceManager* KelvoResourceManager::Instance() {
    // `WhenCreated` fills `_Instance` as well, so the scene is searched only while the reference
    // is empty.
    if (!_Instance) _Instance = Scene::FindComponent<KelvoResourceManager>();
    return _Instance;
}

void KelvoResourceManager::LoadTextureList(std::vector<DWSmartMaterial>& materials) {
    for (DWSmartMaterial& material : materials) material.Load();
}

void KelvoResourceManager::UnloadTextureList(std::vector<DWSmartMaterial>& materials) {
    for (DWSmartMaterial& material : materials) material.Unload();
}
