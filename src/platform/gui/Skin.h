#pragma once

#include <optional>
#include <string>

#include "platform/math/Math.h"

class Schema;

namespace gui {

/// The look of the immediate-mode GUI. The shades of hovered and pressed controls are derived from these.
struct Skin {
    void Describe(Schema& schema);
    bool operator==(const Skin&) const = default;

    /// A TrueType resource, without its extension; empty for a plain built-in face.
    std::string font;
    /// The height of a line, in pixels.
    float fontSize = 17;
    Color text = Color::Hex(0xe6e6e6);
    Color panel = Color::Hex(0x303030);
    Color header = Color::Hex(0x404040);
    /// Behind text fields and lists.
    Color well = Color::Hex(0x1c1c1c);
    Color button = Color::Hex(0x505050);
    Color border = Color::Hex(0x101010);
    Color accent = Color::Hex(0x3d7fe0);
};

/// How one label or button departs from the skin.
struct Style {
    /// As the skin's; a font shows from the pass after its first use.
    std::string font;
    std::optional<Color> textColor;
};

}  // namespace gui
