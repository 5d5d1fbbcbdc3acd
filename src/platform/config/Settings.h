#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Range.h"

class JsonNode;

/// Addresses, ids and links that differ from one installation to the next: resources/settings.json, overridden by a
/// settings.json in the data folder. A key is a path through the file's objects: "adverts.bannerUnit".
/// A missing key reads as "", 0 or false.
///
/// The program declares the kind of each key, and the range of each number. A value in the data folder's file that
/// does not fit its declaration, or that names no declared key, is logged and passed over.
class Settings {
public:
    enum class Kind {
        Text,     ///< an id, a name, a path
        Address,  ///< empty, or an http or https address
        Number,
        Flag,  ///< true or false, or 1 or 0
    };
    struct Declaration {
        std::string_view key;
        Kind kind = Kind::Text;
        Range<double> range{};  ///< of a number
    };
    /// The longest text or address, in bytes: the longest web address that browsers and servers commonly accept.
    static constexpr std::size_t kLongestText = 2048;
    /// The most bytes of a settings file: 16 times the shipped one, raised to a megabyte.
    static constexpr std::size_t kFileLimit = 1 << 20;

    /// Adds to the declarations.
    static bool Declare(const std::vector<Declaration>& declarations);
    static std::optional<Declaration> DeclarationOf(std::string_view key);
    /// Whether the value fits the key's declaration; an undeclared key fits nothing.
    static bool Fits(std::string_view key, const JsonNode& value);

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
