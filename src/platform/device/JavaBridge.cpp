/*
 * Looks classes up through the installed loader and answers with an inert object when there is
 * none or it returns null.
 */
#include "platform/device/JavaBridge.h"

namespace {

JavaBridge::Loader installedLoader;

}  // namespace

std::shared_ptr<JavaObject> JavaBridge::Class(std::string_view className) {
    std::shared_ptr<JavaObject> found = installedLoader ? installedLoader(className) : nullptr;
    return found ? found : std::make_shared<JavaObject>();
}

void JavaBridge::SetLoader(Loader loader) {
    installedLoader = std::move(loader);
}
