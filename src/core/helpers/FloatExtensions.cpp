/*
 * Drops every comma before parsing, so "1,234.5" gives 1234.5 and "1,5" gives 15, not one and a
 * half.
 */
#include "core/helpers/FloatExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

float FloatExtensions::FloatForeignCharacterParse(std::string_view text) {
    const std::optional<float> number = Numbers::ParseFloat(Strings::Replace(text, ",", ""));
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *number;
}
