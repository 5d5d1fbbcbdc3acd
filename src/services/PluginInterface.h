#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/JsonNode.h"
#include "services/adverts/MorvanixAdManager.h"
#include "services/native/NativeManager.h"

class PluginInterfaceAndroid;

/// The way to the adverts and to the phone's native side. Everything is made on first use and outlives scenes.
///
///     PluginInterface::AdsInstance()->Banner().Show(AdvertPosition::Bottom);
class PluginInterface {
public:
    using MorvanixAdManager = ::MorvanixAdManager;
    using NativeManager = ::NativeManager;

    static MorvanixAdManager* AdsInstance();
    static NativeManager* NativeInstance();
    static PluginInterfaceAndroid* Instance();

    /// Reads the key table, JSON/Keys.json, whose values are reached by member names between slashes.
    static void LoadKeys();
    static std::string GetKey(std::string_view path);
    static JsonNode GetArray(std::string_view path);
    static std::string GetPackageName() { return GetKey("BaseLibrary/AndroidPackage"); }

private:
    static const JsonNode& FindKey(std::string_view path);

    static inline Ref<MorvanixAdManager> adInstance;
    static inline Ref<NativeManager> nativeInstance;
    static inline std::optional<JsonNode> mKeys;
};
