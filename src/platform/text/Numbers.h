#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text in the British manner (1,234.5), whatever the process's locale. Halves round away from
/// zero, and a number that rounds to zero has no sign.
namespace Numbers {

/// With thousands separators: 1234567 gives "1,234,567".
std::string Grouped(double value, int decimals = 0);
/// With exactly that many decimals: 1.5 and 2 give "1.50".
std::string Fixed(double value, int decimals);
/// The shortest text that reads back as the same value: "1", "0.5", "12.25".
std::string Shortest(float value);
std::string Shortest(double value);

/// None unless the whole text, blanks around it aside, is one finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Numbers
