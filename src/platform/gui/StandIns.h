#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gui::detail {

/// The toolkit holds text as 16-bit characters, and would turn each character beyond U+FFFF (an emoji, a musical
/// symbol) into U+FFFD. So a text field hands it such a character as a stand-in from the private use area, which it
/// keeps as it is, and turns the stand-in back on the way out. A character of that area itself gets a stand-in too,
/// so that every one in the toolkit's text is a stand-in and the text comes back exactly as it went in. Not for use
/// outside the files of this folder.
class StandIns {
public:
    /// Whether the UTF-8 text holds a character that needs a stand-in.
    static bool AreNeeded(std::string_view text);
    /// None when the stand-ins have run out.
    std::optional<std::string> Hide(std::string_view text);
    std::string Reveal(std::string_view text) const;

private:
    std::unordered_map<char32_t, char32_t> m_StandIn;
    /// By stand-in, from the first on.
    std::vector<char32_t> m_Originals;
};

}  // namespace gui::detail
