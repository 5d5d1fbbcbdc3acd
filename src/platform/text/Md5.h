#pragma once

#include <string>
#include <string_view>

/// The MD5 digest as 32 lower-case hexadecimal digits. A checksum, not a protection.
std::string Md5Hex(std::string_view bytes);
