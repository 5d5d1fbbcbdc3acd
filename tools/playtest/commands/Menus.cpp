// The menu stack, as scripts see it.

#include "Command.h"
#include "core/Singleton.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "platform/scene/Scene.h"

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

// Screens that the game itself never opens can still be looked at.
const Command kShow("show MENU", [](Player&, const Arguments& args) {
    if (!NMenuManager::Manager) throw CommandFailure("there is no menu manager");
    for (IMenu* menu : Scene::FindComponents<IMenu>()) {
        if (ClassName(menu) != args.Text(0)) continue;
        NMenuManager::Manager->PushMenu(menu);
        return;
    }
    throw CommandFailure("no screen is a " + args.Text(0));
});

}  // namespace
