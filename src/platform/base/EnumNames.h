#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names for the members of any `enum class` whose values lie in 0..127, taken from the compiler.

namespace detail {

inline constexpr int kEnumValueLimit = 128;

template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    const bool isBareNumber = text.front() >= '0' && text.front() <= '9';
    return isBareNumber ? std::string_view() : text;
}

template <class Enum, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> MemberNames(std::integer_sequence<int, Values...>) {
    return {MemberName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kMemberNames = MemberNames<Enum>(std::make_integer_sequence<int, kEnumValueLimit>());

}  // namespace detail

/// How many members it has.
template <class Enum>
constexpr std::size_t EnumCount() {
    return std::ranges::count_if(detail::kMemberNames<Enum>, [](std::string_view name) { return !name.empty(); });
}

/// The member's name; empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<int>(value);
    return index >= 0 && index < detail::kEnumValueLimit ? detail::kMemberNames<Enum>[index] : std::string_view();
}

/// The member with exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = 0; value < detail::kEnumValueLimit && !name.empty(); ++value) {
        if (detail::kMemberNames<Enum>[value] == name) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

/// Every member, by rising value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int value = 0; value < detail::kEnumValueLimit; ++value) {
        if (!detail::kMemberNames<Enum>[value].empty()) values.push_back(static_cast<Enum>(value));
    }
    return values;
}
