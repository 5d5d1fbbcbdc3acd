/*
 * Loads a template by its name when it is first asked for and keeps it for later calls.
 */
#include "core/library/resources/DWSmartPrefab.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(DWSmartPrefab);

void DWSmartPrefab::Describe(Schema& schema) {
    FIELD(prefabObject);
    FIELD(prefabName);
}

SceneObject* DWSmartPrefab::GetPrefab() {
    if (!prefabObject) Load();
    return prefabObject;
}

void DWSmartPrefab::Load() {
    if (prefabName.empty()) return;
    // A failed load leaves prefabObject untouched, so the next GetPrefab() tries again.
    if (SceneObject* loaded = Scene::LoadTemplate(prefabName)) prefabObject = loaded;
}
