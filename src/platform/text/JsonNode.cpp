/*
 * Turns JSON text into a tree of nodes and back, with scalars kept as text all the way. Parse
 * drives the nlohmann parser, whose events the builder nests through a stack of open containers,
 * so no nlohmann document is built for the input. The number readers convert the text anew at each
 * call and fall back to 0. Lookups that find nothing share one static empty node, which lets them
 * be chained without checks, while Set and Add first settle the node's kind through Become.
 */
#include "platform/text/JsonNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

using Json = nlohmann::json;

// Has compares addresses with this one node, so a member that is present but null still counts as
// there.
const JsonNode& Missing() {
    static const JsonNode missing;
    return missing;
}

// With its default handler dump throws on bytes that are not UTF-8; here they become U+FFFD, so
// writing a tree does not fail on them.
std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

/// Grows a tree from the parser's events, keeping numbers as they were written.
class JsonNode::Builder final : public nlohmann::json_sax<Json> {
public:
    JsonNode root;
    std::string error;

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return PlaceNumber(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return PlaceNumber(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override {
        // The parser hands the text over with the decimal mark of the process's locale.
        return PlaceNumber(Strings::Replace(text, ",", "."));
    }
    bool string(string_t& text) override { return Place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        m_Key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Enter(Object()); }
    bool start_array(std::size_t) override { return Enter(Array()); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    // The library's message opens with a bracketed exception name; only what follows "] " is kept.
    // A handler that returns false ends the parse without this call, so an error set by Enter
    // stays.
    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) override {
        const std::string_view message = failure.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    /// Copying and destroying a tree recurse, so a hostile text must not choose its depth.
    static constexpr std::size_t kMaxDepth = 200;

    // Taking the name empties m_Key, so an array's items get none. For {"a":[1,2]} Enter moves "a"
    // onto the array, 1 and 2 are placed without a name, and Leave brings "a" back for the array
    // itself.
    bool Place(JsonNode node) {
        node.m_Key = std::exchange(m_Key, {});
        if (m_Open.empty()) {
            root = std::move(node);
        } else {
            m_Open.back().m_Children.push_back(std::move(node));
        }
        return true;
    }

    // The text constructor makes a Text node, so the kind is set afterwards. Going by the text
    // keeps 1.50 as "1.50" instead of passing it through a double.
    bool PlaceNumber(std::string text) {
        JsonNode number(std::move(text));
        number.m_Kind = Kind::Number;
        return Place(std::move(number));
    }

    bool Enter(JsonNode container) {
        container.m_Key = std::exchange(m_Key, {});
        m_Open.push_back(std::move(container));
        // The 201st open container sets the error, and the false returned below stops the parser.
        if (m_Open.size() > kMaxDepth) error = "nested too deeply";
        return error.empty();
    }

    // Place overwrites the node's name with m_Key, so the container's own name has to go back
    // there first.
    bool Leave() {
        JsonNode container = std::move(m_Open.back());
        m_Open.pop_back();
        m_Key = std::move(container.m_Key);
        return Place(std::move(container));
    }

    // Containers whose end has not come yet, outermost first. A finished one moves into the one
    // before it, or becomes the root.
    std::vector<JsonNode> m_Open;
    std::string m_Key;
};

JsonNode::JsonNode(bool value) : m_Kind(Kind::Bool), m_Text(value ? "true" : "false") {}
JsonNode::JsonNode(int value) : m_Kind(Kind::Number), m_Text(std::to_string(value)) {}
JsonNode::JsonNode(std::int64_t value) : m_Kind(Kind::Number), m_Text(std::to_string(value)) {}
// JSON has no number for infinity or NaN, so these are held as Text and written in quotes; AsFloat
// and AsDouble read them back as 0.
JsonNode::JsonNode(float value)
    : m_Kind(std::isfinite(value) ? Kind::Number : Kind::Text), m_Text(Numbers::Shortest(value)) {}
JsonNode::JsonNode(double value)
    : m_Kind(std::isfinite(value) ? Kind::Number : Kind::Text), m_Text(Numbers::Shortest(value)) {}
JsonNode::JsonNode(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}

JsonNode JsonNode::Array() {
    JsonNode node;
    node.Become(Kind::Array);
    return node;
}

JsonNode JsonNode::Object() {
    JsonNode node;
    node.Become(Kind::Object);
    return node;
}

// The whole text must be one value: anything but blanks after it is an error. On failure the
// half-built tree is dropped, and on success `error` is left untouched.
std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string* error) {
    Builder builder;
    if (Json::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string JsonNode::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

// A number beyond int gives 0 instead of wrapping round: "3000000000" fits AsLong but reads as 0
// here.
int JsonNode::AsInt() const {
    const std::int64_t value = AsLong();
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

std::int64_t JsonNode::AsLong() const {
    // Whole numbers are tried first because a double cannot hold each of them: 9007199254740993
    // would lose its last digit. Other forms go through the double, so "1e3" gives 1000 and "-2.7"
    // gives -2.
    if (const auto whole = Numbers::ParseLong(m_Text)) return *whole;
    const double value = AsDouble();
    // The largest int64 rounds up to 2^63 as a double, hence the strict comparison: casting 2^63
    // itself would be undefined.
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return std::abs(value) < kLimit ? static_cast<std::int64_t>(value) : 0;
}

float JsonNode::AsFloat() const {
    return Numbers::ParseFloat(m_Text).value_or(0);
}

double JsonNode::AsDouble() const {
    return Numbers::ParseDouble(m_Text).value_or(0);
}

// Only the text counts, so the number 0 reads as true, while null, arrays and objects have no text
// and read as false.
bool JsonNode::AsBool() const {
    return !m_Text.empty() && !Strings::EqualsIgnoreCase(m_Text, "false");
}

bool JsonNode::Has(std::string_view key) const {
    return &(*this)[key] != &Missing();
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return Missing();
    // Of two members with one name the later counts.
    const auto found = std::ranges::find(m_Children.rbegin(), m_Children.rend(), key, &JsonNode::m_Key);
    return found == m_Children.rend() ? Missing() : *found;
}

const JsonNode& JsonNode::operator[](int index) const {
    return index >= 0 && index < Count() ? m_Children[index] : Missing();
}

JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
    Become(Kind::Object);
    value.m_Key = key;
    // Searching from the back replaces the same member that operator[] reads. A replaced member
    // keeps its place; a new one goes last.
    const auto found = std::ranges::find(m_Children.rbegin(), m_Children.rend(), key, &JsonNode::m_Key);
    (found == m_Children.rend() ? m_Children.emplace_back() : *found) = std::move(value);
    return *this;
}

JsonNode& JsonNode::Add(JsonNode value) {
    Become(Kind::Array);
    // A node copied out of an object still carries its name there, which an array's item must not
    // have.
    value.m_Key.clear();
    m_Children.push_back(std::move(value));
    return *this;
}

// The same kind keeps its content, which lets repeated Set or Add calls build up. A change of kind
// drops text and children but not the node's own name.
void JsonNode::Become(Kind kind) {
    if (m_Kind == kind) return;
    m_Kind = kind;
    m_Text.clear();
    m_Children.clear();
}

void JsonNode::AppendTo(std::string& out) const {
    if (!IsArray() && !IsObject()) {
        // Bool and Number texts are already valid JSON and go out as they stand; only Text needs
        // quotes and escapes.
        out += IsNull() ? "null" : m_Kind == Kind::Text ? Quoted(m_Text) : m_Text;
        return;
    }
    out += IsArray() ? '[' : '{';
    for (const JsonNode& child : m_Children) {
        if (&child != begin()) out += ',';
        if (IsObject()) out += Quoted(child.m_Key) + ':';
        child.AppendTo(out);
    }
    out += IsArray() ? ']' : '}';
}
