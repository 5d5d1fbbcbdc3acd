/*
 * Creates the advert manager and the native manager when first asked for, each on its own
 * persistent object, and looks values up in a JSON table that is read once and kept.
 */
#include "services/PluginInterface.h"

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"
#include "services/Persistent.h"
#include "services/library/native/PluginInterfaceAndroid.h"
#include "services/native/NativeManagerAndroid.h"

MorvanixAdManager* PluginInterface::AdsInstance() {
    if (!adInstance) adInstance = &CreatePersistent<MorvanixAdManager>("MorvanixAdManager");
    return adInstance;
}

NativeManager* PluginInterface::NativeInstance() {
    if (!nativeInstance) nativeInstance = &CreatePersistent<NativeManagerAndroid>("DWNativeManager");
    return nativeInstance;
}

PluginInterfaceAndroid* PluginInterface::Instance() {
    static PluginInterfaceAndroid instance;
    return &instance;
}

void PluginInterface::LoadKeys() {
    constexpr std::string_view kFile = "JSON/Keys.json";
    const std::optional<JsonNode> keys = JsonNode::Parse(Resources::Read(kFile).value_or(""));
    if (!keys) Log::Error("{} is missing or malformed", kFile);
    // A failed read stores an empty node, so mKeys is set either way and later lookups do not read
    // the file again.
    mKeys = keys.value_or(JsonNode());
}

std::string PluginInterface::GetKey(std::string_view path) {
    return FindKey(path).AsText();
}

JsonNode PluginInterface::GetArray(std::string_view path) {
    const JsonNode& node = FindKey(path);
    return node.IsArray() ? node : JsonNode::Array();
}

const JsonNode& PluginInterface::FindKey(std::string_view path) {
    if (!mKeys) LoadKeys();
    const JsonNode* node = &*mKeys;
    // Descends one member per name: "BaseLibrary/AndroidPackage" goes from the root to
    // BaseLibrary, then to AndroidPackage. The result refers into mKeys, so it must not be kept
    // across another LoadKeys.
    for (const std::string& name : Strings::Split(path, '/')) node = &(*node)[name];
    return *node;
}
