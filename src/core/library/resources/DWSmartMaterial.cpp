/*
 * Shares textures between materials through one static cache keyed by path, with a count of the
 * slots that use each entry. Load() takes a reference for each slot it fills, and Unload() gives
 * it back; two flags in each material remember which slots are its own. Unload() releases by the
 * current path, so the paths must not change between the two calls.
 */
#include "core/library/resources/DWSmartMaterial.h"

#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

TexturePtr DWSmartMaterial::LoadTextureFromString(const std::string& path) {
    // An existing entry is left as it is, so a cached path is not loaded again. A failed load is
    // cached too, as a null texture with a count, and is not retried until its last user lets go.
    const auto [entry, isNew] = m_CachedTextures.try_emplace(path);
    if (isNew) entry->second = LoadNewTextureFromRes(path);
    ++entry->second.RefCount;
    return entry->second.Tex;
}

void DWSmartMaterial::RemoveTextureByString(const std::string& path) {
    const auto entry = m_CachedTextures.find(path);
    if (entry != m_CachedTextures.end() && --entry->second.RefCount <= 0) m_CachedTextures.erase(entry);
}

DWSmartMaterial::SmartTexture DWSmartMaterial::LoadNewTextureFromRes(const std::string& path) {
    SmartTexture entry{Texture::Load(path)};
    if (!entry.Tex) Log::Error("DWSmartMaterial: Problem loading texture from path: {}", path);
    return entry;
}

void DWSmartMaterial::Describe(Schema& schema) {
    FIELD(Mat);
    FIELD(TexturePath);
    FIELD(LightmapTexturePath);
    FIELD(MatPath);
}

void DWSmartMaterial::Load() {
    if (!Mat) return;
    const auto fill = [](TexturePtr& slot, const std::string& path, bool& held) {
        // A texture that was already in the slot is not counted, so Unload() will not remove it.
        // Checking `held` as well matters after a failed load: the slot is still null, but its
        // reference has been taken.
        if (slot || held) return;
        slot = LoadTextureFromString(path);
        held = true;
    };
    fill(Mat->texture, TexturePath, m_HoldsTexture);
    if (UsingLightmaps && !LightmapTexturePath.empty()) fill(Mat->lightMap, LightmapTexturePath, m_HoldsLightmap);
}

void DWSmartMaterial::Unload() {
    if (!Mat) return Log::Error("Problem Unloading texture: {}", TexturePath);
    const auto empty = [](TexturePtr& slot, const std::string& path, bool& held) {
        // Clearing the flag while testing it makes a second Unload() release nothing.
        if (!std::exchange(held, false)) return;
        RemoveTextureByString(path);
        slot = nullptr;
    };
    empty(Mat->texture, TexturePath, m_HoldsTexture);
    // Goes by the flag and not by UsingLightmaps, so a lightmap is still released if that switch
    // was turned off after Load().
    empty(Mat->lightMap, LightmapTexturePath, m_HoldsLightmap);
}
