#pragma once

#include <map>
#include <memory>
#include <string>

class Schema;
class Texture;
struct Material;

/// A material whose textures are loaded by path when they are wanted, through one cache that counts their users.
class DWSmartMaterial {
public:
    struct SmartTexture {
        std::shared_ptr<Texture> Tex;  ///< None when the resource is missing.
        int RefCount = 0;
    };

    static inline bool UsingLightmaps = true;
    static inline std::map<std::string, SmartTexture> m_CachedTextures;

    /// Takes a reference on the texture.
    static std::shared_ptr<Texture> LoadTextureFromString(const std::string& path);
    /// Releases one; the last takes the texture out of the cache.
    static void RemoveTextureByString(const std::string& path);
    static SmartTexture LoadNewTextureFromRes(const std::string& path);

    void Describe(Schema& schema);
    /// Fills the material's empty texture slots.
    void Load();
    /// Empties the slots that Load() filled.
    void Unload();

    std::shared_ptr<Material> Mat;
    std::string TexturePath;
    std::string LightmapTexturePath;  ///< Empty for none.
    std::string MatPath;

private:
    bool m_HoldsTexture = false;
    bool m_HoldsLightmap = false;
};
