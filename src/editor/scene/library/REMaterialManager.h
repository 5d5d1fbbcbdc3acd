#pragma once

#include <map>

#include "platform/render/Material.h"

class SceneObject;

/// Unlit materials, one of each kind for each texture, kept until the program ends. No texture gives no material.
class REMaterialManager {
public:
    static REMaterialManager& Instance();

    MaterialPtr GetBasicMaterial(const std::shared_ptr<Texture>& texture);
    MaterialPtr GetSemiAlphaMaterial(const std::shared_ptr<Texture>& texture);
    MaterialPtr GetBasicAlphaMaterial(const std::shared_ptr<Texture>& texture);
    /// Gives every renderer at or below the object, active or not, the basic material of its own one's texture.
    void SetAllChildRenderersBasic(SceneObject& object);

private:
    using Cache = std::map<const Texture*, MaterialPtr>;

    Cache m_MaterialList, m_SemiAlphaMaterialList, m_AlphaMaterialList;
};
