#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/JSONParsing.h"
#include "platform/base/EnumNames.h"
#include "platform/text/JsonNode.h"

/// Writes one JSON object of the level files, member by member and without white space.
class RERecord {
public:
    /// An enumeration member is written as its name.
    template <class T>
    RERecord& Pair(std::string_view key, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            JSONParsing::AppendKeyValueJSONPair(key, EnumName(value), Next());
        } else {
            JSONParsing::AppendKeyValueJSONPair(key, value, Next());
        }
        return *this;
    }
    /// An array of items that are JSON already.
    RERecord& List(std::string_view key, const std::vector<std::string>& items);
    RERecord& Vectors(std::string_view key, std::span<const Vec3> vectors);

    std::string Text() const { return '{' + m_Members + '}'; }

private:
    std::string& Next() { return m_Members += m_Members.empty() ? "" : ","; }

    std::string m_Members;
};

/// Reads the members of a record. One that is missing or empty gives the default, as in the game; so does one that
/// makes no sense, with a logged error.
class RERecordReader {
public:
    /// `complaint` begins each error.
    RERecordReader(const JsonNode& record, std::string complaint)
        : m_Record(record), m_Complaint(std::move(complaint)) {}

    /// A reader for a record inside this one.
    RERecordReader Inner(const JsonNode& record) const { return {record, m_Complaint}; }
    const JsonNode& operator[](std::string_view key) const { return m_Record[key]; }
    bool Has(std::string_view key) const { return m_Record.Has(key); }
    void Complain(std::string_view key, std::string_view text) const;

    bool Truth(std::string_view key, bool fallback) const;
    float Number(std::string_view key, float fallback = 0) const;
    int WholeNumber(std::string_view key, int fallback = 0) const;
    Vec3 Vector(std::string_view key) const;
    /// Without the items that are no vectors.
    std::vector<Vec3> Vectors(std::string_view key) const;

    template <class Enum>
    Enum Member(std::string_view key, Enum fallback = {}) const {
        return Checked(key, ParseEnum<Enum>(m_Record[key].AsText()), fallback);
    }

private:
    template <class T>
    T Checked(std::string_view key, const std::optional<T>& value, T fallback) const {
        if (!value && !m_Record[key].AsText().empty()) Complain(key, m_Record[key].AsText());
        return value.value_or(fallback);
    }

    const JsonNode& m_Record;
    std::string m_Complaint;
};

/// Cuts the fraction off, and keeps the result far enough inside an `int` to calculate with.
int ToWholeNumber(float value);
