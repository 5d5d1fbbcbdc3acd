/*
 * Loads a texture when it is first asked for and keeps it until it is unloaded; the empty pointer
 * is what marks it as not loaded.
 */
#include "core/helpers/SmartTexture2D.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/render/Texture.h"

const TexturePtr& SmartTexture2D::Texture() {
    if (!m_BaseTex) LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    m_BaseTex = Device::QualityLevel() == 0 ? ::Texture::Load(m_TexturePath + SDSuffix) : nullptr;
    SizeMultiplier = m_BaseTex ? 2 : 1;
    if (!m_BaseTex) m_BaseTex = ::Texture::Load(m_TexturePath);
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    // Emptying the pointer as it is tested keeps a second call from counting down again.
    if (std::exchange(m_BaseTex, nullptr)) --m_LoadedTextures;
}
