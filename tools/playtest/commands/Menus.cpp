// The menu stack, as scripts see it.

#include "Command.h"
#include "core/Singleton.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"

namespace {

std::string ClassName(const IMenu* menu) {
    return menu ? detail::ShortTypeName(typeid(*menu)) : "";
}

const DumpMember kMenu("menu", [] {
    return JsonNode(ClassName(NMenuManager::Manager ? NMenuManager::Manager->TopMenu() : nullptr));
});

const DumpMember kMenus("menus", [] {
    return NMenuManager::Manager ? JsonArray(NMenuManager::Manager->MenuStack, ClassName) : JsonNode::Array();
});

}  // namespace
