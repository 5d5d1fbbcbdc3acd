/*
 * Loads a material from its record and lists the fields that the record describes, which do not
 * include `lightMap`.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/scenefile/RecordResource.h"

std::shared_ptr<Material> Material::Load(std::string_view path) {
    return LoadRecordResource<Material>(path);
}

void Material::Describe(Schema& schema) {
    FIELD(color);
    FIELD(texture);
    FIELD(textureOffset);
    FIELD(blend);
    FIELD(lit);
    FIELD(twoSided);
    FIELD(fog);
}
