#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value that forgives its reader. Every scalar is held as its text, so "6" and 6 read alike; a missing member
/// or item is an empty node, which reads as "", 0 and false; members keep their order.
///
///     for (const JsonNode& house : root["Houses"]) total += house["cost"].AsInt();
class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, Array, Object };

    JsonNode() = default;
    JsonNode(bool value);
    JsonNode(int value);
    JsonNode(std::int64_t value);
    JsonNode(float value);
    JsonNode(double value);
    JsonNode(std::string value);
    JsonNode(std::string_view value) : JsonNode(std::string(value)) {}
    JsonNode(const char* value) : JsonNode(std::string(value)) {}
    static JsonNode Array();
    static JsonNode Object();

    /// None when the text is not JSON; `error` then says why and where.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact JSON text, on one line.
    std::string ToString() const;

    Kind GetKind() const { return m_Kind; }
    /// Missing, or null.
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    /// A scalar's text; empty for anything else.
    const std::string& AsText() const { return m_Text; }
    /// The number, or 0 when the text is none. The whole-number forms cut a fraction off.
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    /// False for the empty text and for "false" in any letter case; true for any other.
    bool AsBool() const;

    bool Has(std::string_view key) const;
    const JsonNode& operator[](std::string_view key) const;
    const JsonNode& operator[](int index) const;
    /// The number of an array's items or an object's members, which begin and end walk.
    int Count() const { return static_cast<int>(m_Children.size()); }
    const JsonNode* begin() const { return m_Children.data(); }
    const JsonNode* end() const { return m_Children.data() + m_Children.size(); }
    /// The name under which its parent object holds this node.
    const std::string& Key() const { return m_Key; }

    /// Adds or replaces a member, making this node an object. Gives this node, for chaining.
    JsonNode& Set(std::string_view key, JsonNode value);
    /// Appends an item, making this node an array. Gives this node, for chaining.
    JsonNode& Add(JsonNode value);

private:
    class Builder;

    void Become(Kind kind);
    void AppendTo(std::string& out) const;

    Kind m_Kind = Kind::Null;
    std::string m_Key;
    std::string m_Text;
    std::vector<JsonNode> m_Children;
};
