/*
 * Escapes text for addresses and form bodies, and checks and takes apart web addresses. Both
 * escapers share one loop and differ only in the characters they let through. Host asks
 * IsWebAddress first and relies on the "://" it has found.
 */
#include "platform/text/Url.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/Strings.h"

namespace Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Works on bytes, so a character beyond ASCII becomes several escapes: "é" in UTF-8 gives
// "%C3%A9".
std::string Escape(std::string_view text, std::string_view alsoKept) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c) || alsoKept.find(c) != alsoKept.npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeComponent(std::string_view text) {
    return Escape(text, "");
}

// The percent sign is not among the characters kept, so text that is already escaped is escaped
// again: "%20" becomes "%2520".
std::string EscapeAddress(std::string_view address) {
    return Escape(address, ":/?#[]@!$&'()*+,;=");
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    // Escaping each part before joining keeps a "&" or "=" inside a value from being read as a
    // separator. A space is sent as "%20", not "+".
    for (const auto& [name, value] : fields) pairs.push_back(EscapeComponent(name) + '=' + EscapeComponent(value));
    return Strings::Join(pairs, "&");
}

bool IsWebAddress(std::string_view address) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t schemeLength = address.find(kSchemeEnd);
    if (schemeLength == address.npos) return false;
    const std::string scheme = Strings::ToLower(address.substr(0, schemeLength));
    const std::string_view rest = address.substr(schemeLength + kSchemeEnd.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return (scheme == "http" || scheme == "https") && !host.empty() && host.front() != ':' &&
           std::ranges::none_of(host, [](unsigned char c) { return c <= ' '; });
}

std::string Host(std::string_view address) {
    if (!IsWebAddress(address)) return {};
    address.remove_prefix(address.find("://") + 3);
    std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    // The last "@" ends the user part, so one inside the user's name does not cut the host short.
    if (const std::size_t user = authority.rfind('@'); user != authority.npos) authority.remove_prefix(user + 1);
    // An IPv6 host has colons of its own, so it is cut after its bracket: "[::1]:80" gives
    // "[::1]". Without a port rfind gives npos, which keeps the whole.
    const std::size_t port = authority.starts_with('[') ? authority.find(']') + 1 : authority.rfind(':');
    return Strings::ToLower(authority.substr(0, port));
}

}  // namespace Url
