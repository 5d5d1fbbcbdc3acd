#include "platform/shell/Screen.h"

namespace {

/// Width over height of the widest portrait that the screens are laid out for.
constexpr float kWidestPortrait = 3.f / 4;
/// The shape that the game takes in a window wider than that.
constexpr float kPhonePortrait = 9.f / 16;

}  // namespace

void Screen::SetWindowSize(int width, int height) {
    s_WindowWidth = std::max(width, 1);
    s_Height = std::max(height, 1);
    const bool fits = s_Wide || s_WindowWidth <= s_Height * kWidestPortrait + 1;
    s_Width = fits ? s_WindowWidth : std::max(1, static_cast<int>(s_Height * kPhonePortrait));
}

void Screen::SetWide(bool wide) {
    s_Wide = wide;
    SetWindowSize(s_WindowWidth, s_Height);
}
