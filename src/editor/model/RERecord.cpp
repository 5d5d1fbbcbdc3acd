/*
 * Turns level records into typed values and back into JSON text. Most readers parse a member's
 * text into an optional and pass it to Checked, which picks the fallback and logs text that could
 * not be parsed.
 */
#include "editor/model/RERecord.h"

#include "platform/base/Log.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

// Turns the parser's exception into an empty optional, the form that Checked expects.
std::optional<Vec3> ParseVector(std::string_view text) {
    try {
        return JSONParsing::JSONToVec3(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

RERecord& RERecord::List(std::string_view key, const std::vector<std::string>& items) {
    Next() += fmt::format("\"{}\":[{}]", key, Strings::Join(items, ","));
    return *this;
}

RERecord& RERecord::Vectors(std::string_view key, std::span<const Vec3> vectors) {
    std::vector<std::string> items;
    for (const Vec3& vector : vectors) items.push_back(JSONParsing::Vec3ToJSON(vector));
    return List(key, items);
}

void RERecordReader::Complain(std::string_view key, std::string_view text) const {
    Log::Error("{}\"{}\" cannot be \"{}\"", m_Complaint, key, text);
}

// Only empty text gives the fallback; any other goes to AsBool, and nothing is logged.
bool RERecordReader::Truth(std::string_view key, bool fallback) const {
    return m_Record[key].AsText().empty() ? fallback : m_Record[key].AsBool();
}

float RERecordReader::Number(std::string_view key, float fallback) const {
    return Checked(key, Numbers::ParseFloat(m_Record[key].AsText()), fallback);
}

int RERecordReader::WholeNumber(std::string_view key, int fallback) const {
    return ToWholeNumber(Number(key, static_cast<float>(fallback)));
}

Vec3 RERecordReader::Vector(std::string_view key) const {
    return Checked(key, ParseVector(m_Record[key].AsText()), Vec3());
}

std::vector<Vec3> RERecordReader::Vectors(std::string_view key) const {
    std::vector<Vec3> vectors;
    // A bad item is logged and skipped, so the ones after it move up an index.
    for (const JsonNode& item : m_Record[key]) {
        const std::optional<Vec3> vector = ParseVector(item.AsText());
        vector ? vectors.push_back(*vector) : Complain(key, item.AsText());
    }
    return vectors;
}

// Converting NaN or a float beyond the range of int is undefined, so both are dealt with before
// the cast: 3e9 gives 10000000, -2.7 gives -2.
int ToWholeNumber(float value) {
    constexpr float kLimit = 1e7f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}
