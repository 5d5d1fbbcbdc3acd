/*
 * Hands out shared unlit materials, made at the first request for a texture and found again at
 * later ones. The three getters differ in colour and blending and each has its own cache, since
 * the texture alone is the key.
 */
#include "editor/scene/library/REMaterialManager.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

MaterialPtr Cached(std::map<const Texture*, MaterialPtr>& cache, Material wanted) {
    if (!wanted.texture) return nullptr;
    wanted.lit = false;
    // The raw pointer is a sound key because the stored material shares ownership of the texture,
    // so its address cannot be reused by another.
    MaterialPtr& material = cache[wanted.texture.get()];
    if (!material) material = std::make_shared<Material>(std::move(wanted));
    return material;
}

}  // namespace

REMaterialManager& REMaterialManager::Instance() {
    static REMaterialManager manager;
    return manager;
}

MaterialPtr REMaterialManager::GetBasicMaterial(const std::shared_ptr<Texture>& texture) {
    return Cached(m_MaterialList, {.texture = texture});
}

MaterialPtr REMaterialManager::GetSemiAlphaMaterial(const std::shared_ptr<Texture>& texture) {
    return Cached(m_SemiAlphaMaterialList,
                  {.color = Colors::White.WithAlpha(0.5f), .texture = texture, .blend = Material::Blend::Alpha});
}

MaterialPtr REMaterialManager::GetBasicAlphaMaterial(const std::shared_ptr<Texture>& texture) {
    return Cached(m_AlphaMaterialList, {.texture = texture, .blend = Material::Blend::Alpha});
}

void REMaterialManager::SetAllChildRenderersBasic(SceneObject& object) {
    for (Renderer* renderer : object.GetAllInChildren<Renderer>(true)) {
        // Colour and blending of the old material are dropped. One without a texture is replaced
        // by none.
        if (renderer->material) renderer->material = GetBasicMaterial(renderer->material->texture);
    }
}
