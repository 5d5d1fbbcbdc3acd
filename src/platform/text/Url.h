#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fields of a web form, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url {

/// Makes text safe as one value inside an address: all but letters, digits and "-._~" is percent-encoded.
std::string EscapeComponent(std::string_view text);
/// Escapes a complete address: the characters that give it its structure ("/", "?", "&", "=" and so on) stay.
std::string EscapeAddress(std::string_view address);
/// An application/x-www-form-urlencoded body.
std::string EncodeForm(const FormFields& fields);
/// Whether it is an absolute http or https address with a host.
bool IsWebAddress(std::string_view address);
/// The host of a web address, in small letters, without the user or the port; empty for anything else.
std::string Host(std::string_view address);

}  // namespace Url
