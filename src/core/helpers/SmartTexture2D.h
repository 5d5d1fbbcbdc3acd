#pragma once

#include <memory>
#include <string>

class Texture;

/// A texture that is loaded on first use; at the lowest quality, in its half-size variant if it has one.
class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";
    /// Loads that have not been unloaded.
    static inline int m_LoadedTextures = 0;

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string path) : m_TexturePath(std::move(path)) {}

    /// None when the resource is missing.
    const std::shared_ptr<::Texture>& Texture();
    void LoadTexture();
    void Unload();

    std::string m_TexturePath;
    /// What the loaded texture's size must be multiplied by to give the full size.
    float SizeMultiplier = 1;

private:
    std::shared_ptr<::Texture> m_BaseTex;
};
