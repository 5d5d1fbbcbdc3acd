/*
 * Turns the text of scene files into typed values and keeps the table that leads from a class name
 * to its component factory. The numeric and vector overloads of ParseValue end in one strict
 * number reader, and refused text leaves through ThrowBadValue. A Schema is filled by running a
 * class's Describe, after which it can find a field by name, yield one bound operation, or copy
 * field by field from a second object.
 */
#include "platform/scene/Schema.h"

#include <charconv>
#include <map>

#include "platform/scene/World.h"
#include "platform/scenefile/SceneBuilder.h"

namespace {

// Registration runs while static variables are being initialised, in no fixed order between source
// files, so the map is built on first use. The transparent comparison lets Find search by
// string_view without making a string.
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Registry() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;
    return entries;
}

template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // from_chars stops at the first character that does not fit, so "12px" parses as 12 with text
    // left over; comparing the end refuses it.
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    if (!ReadNumber(text, value)) ThrowBadValue(text, "a number");
}

/// One number fills all.
template <int Size>
void ParseVector(std::string_view text, glm::vec<Size, float>& value) {
    const std::vector<std::string_view> words = SplitList(text, ' ');
    if (words.size() != 1 && words.size() != Size) ThrowBadValue(text, fmt::format("1 or {} numbers", Size));
    // A single word is taken for each i, since i % 1 is 0: "2" gives 2, 2, 2. With Size words, i %
    // Size is i itself.
    for (int i = 0; i < Size; ++i) ParseNumber(words[i % words.size()], value[i]);
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, Component::Factory factory, const std::type_info& type) {
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so nothing is cut. "game::Door"
    // becomes "Door". Two classes that differ only by namespace therefore share a name; the first
    // stays and the second gets false.
    name.remove_prefix(name.rfind(':') + 1);
    return Registry().try_emplace(std::string(name), Entry{factory, &type}).second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? nullptr : &entry->second;
}

void ThrowBadValue(std::string_view text, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, std::int64_t& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, double& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Rectangle& value) {
    Vec4 numbers;
    ParseVector(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseValue(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const bool isOpaque = text.size() == std::string_view("#rrggbb").size();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] is not reached for an empty text.
    if (!(hasAlpha || isOpaque) || text[0] != '#' || !ReadNumber(text.substr(1), bits, 16)) {
        ThrowBadValue(text, "a colour");
    }
    // "#ff000080" reads as 0xff000080: the shift leaves 0xff0000 for the colour, and the low byte
    // 0x80 gives alpha 128 / 255, about 0.5.
    value = hasAlpha ? Color::Hex(bits >> 8, (bits & 0xff) / 255.f) : Color::Hex(bits);
}

Schema::Call Schema::OperationOf(Component& component, std::string_view name) {
    Schema schema;
    schema.m_WantedOperation = name;
    // Each Operation call in Describe compares its name with the wanted one and binds on a match.
    // A later match replaces an earlier one, so a class that describes its base first can
    // redeclare an operation.
    component.Describe(schema);
    return schema.m_Operation;
}

bool Schema::ReadFile(std::string_view path) const {
    return SceneBuilder::ReadRecordFile(path, *this);
}

const Schema::FieldEntry* Schema::Find(std::string_view name) const {
    const auto field = std::ranges::find(m_Fields, name, &FieldEntry::name);
    return field == m_Fields.end() ? nullptr : &*field;
}

void Schema::CopyFrom(const Schema& original, const CopyMap& copies) const {
    const std::vector<FieldEntry>& fields = m_Fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields are paired by position, not by name, and their addresses carry no type. Both
        // Describe calls must therefore list the same fields in the same order; a shorter original
        // makes at() throw.
        fields[i].type->copy(fields[i].address, original.m_Fields.at(i).address, copies);
    }
}
