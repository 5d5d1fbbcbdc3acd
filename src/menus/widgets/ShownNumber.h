#pragma once

#include <cstdint>
#include <optional>
#include <utility>

/// Remembers the number that a label shows, so that one refreshed every frame is only formatted when it changes.
class ShownNumber {
public:
    /// True when `value` differs from the one given last.
    bool Changes(std::int64_t value) { return std::exchange(m_Value, value) != value; }

private:
    std::optional<std::int64_t> m_Value;
};
