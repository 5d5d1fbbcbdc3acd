#pragma once

#include <string>
#include <string_view>

/// Addresses, ids and links that differ from one installation to the next: resources/settings.json, overridden by a
/// settings.json in the data folder. A key is a path through the file's objects: "adverts.bannerUnit".
/// A missing key reads as "", 0 or false.
class Settings {
public:
    static std::string Text(std::string_view key);
    static int Int(std::string_view key);
    static float Float(std::string_view key);
    static bool Flag(std::string_view key);
    static bool Has(std::string_view key);
    /// The server that the setting names, followed by `path`; empty while none is configured.
    static std::string Address(std::string_view key, std::string_view path);

    /// Changes a value until the next Load.
    static void Override(std::string_view key, std::string_view value);
    /// Reads both files afresh. A malformed one is logged and passed over.
    static void Load();
};
