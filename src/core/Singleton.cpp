/*
 * Supplies the parts of the singleton base that do not depend on its type.
 */
#include "core/Singleton.h"

#include "core/helpers/TypeName.h"

std::string detail::ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon, `npos + 1` wraps to 0 and the whole name is kept.
    return name.substr(name.find_last_of(':') + 1);
}

std::vector<Component*> detail::AllSceneComponents() {
    std::vector<Component*> components;
    Scene::ForEachComponent([&](Component& component) { components.push_back(&component); }, true);
    return components;
}
