#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Letter case is that of ASCII.
namespace Strings {

/// Keeps empty pieces: "" gives one piece and "a,,b" three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// "True" or "False", as saved records and log lines spell them.
constexpr std::string_view FromBool(bool value) {
    return value ? "True" : "False";
}

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// The same into `codePoints`, whose room is kept for the next text.
void DecodeUtf8(std::string_view text, std::u32string& codePoints);
std::string EncodeUtf8(std::u32string_view codePoints);
/// The text with each byte that is not part of a well-formed UTF-8 character as U+FFFD, so that every JSON reader
/// takes it.
std::string WellFormed(std::string_view text);

/// The most characters of a name from outside that the player is shown: a house's, a leaderboard row's, a
/// promotion entry's. A longer one gives way to a default.
inline constexpr std::size_t kLongestShownName = 256;
/// Whether the UTF-8 text has at most kLongestShownName characters.
bool FitsShownName(std::string_view text);

}  // namespace Strings
