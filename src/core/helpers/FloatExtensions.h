#pragma once

#include <string_view>

struct FloatExtensions {
    /// Reads "1,234.5" or " -2e3 " whatever the device's language. Throws `std::invalid_argument` on what is no number.
    static float FloatForeignCharacterParse(std::string_view text);
};
