/*
 * Draws the banner and the full-screen poster with its bar and icons, and detects a request to
 * close. Sizes are given in units and scaled to the screen, with y growing upwards. `NextPoster`
 * must precede each new showing, as it selects the picture and forgets the last press.
 * `DrawPoster` and `AsksToClose` share `CloseButton`, so the drawn and the touchable areas agree.
 */
#include "platform/adverts/PosterScreen.h"

#include <fmt/format.h>

#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/shell/Screen.h"

namespace {

// Lengths are in units, of which the screen has at least this many.
const Vec2 kLeastScreen(720, 1280);
constexpr float kBannerHeight = 90;
constexpr float kMargin = 24;
constexpr float kCloseSize = 72;
constexpr float kMarkWidth = 84;
constexpr float kBarHeight = 14;
constexpr float kBarRim = 4;

constexpr Color kBackdrop = Color::Hex(0x171b3a);
constexpr Color kBarTrack = Color::Hex(0x343a78);
constexpr Color kBarFill = Color::Hex(0xffd23f);

float PixelsPerUnit() {
    // The smaller ratio keeps the least screen fully visible: 1080 by 1920 gives 1.5, and 1920 by
    // 1080 gives about 0.84.
    const Vec2 ratio = Screen::Size() / kLeastScreen;
    return std::min(ratio.x, ratio.y);
}

/// A piece of the strip along the screen's top, centred on its line.
Rectangle InTopStrip(float leftPixels, float widthPixels, float heightUnits) {
    const float unit = PixelsPerUnit();
    // The line lies 60 units below the top, a margin of 24 plus half the close button.
    const float line = Screen::Size().y - (kMargin + kCloseSize / 2) * unit;
    return {leftPixels, line - heightUnits * unit / 2, widthPixels, heightUnits * unit};
}

Rectangle CloseButton() {
    const float unit = PixelsPerUnit();
    return InTopStrip(Screen::Size().x - (kMargin + kCloseSize) * unit, kCloseSize * unit, kCloseSize);
}

/// As large as fits, centred. The picture is loaded on first use.
void DrawFitted(TexturePtr& picture, std::string_view path, Rectangle area) {
    // If nothing is loaded the pointer stays empty, and the next draw tries again.
    if (!picture) picture = Texture::Load(path);
    if (!picture || picture->Width() == 0) return;
    const Vec2 natural(picture->Width(), picture->Height());
    // The smaller factor keeps the whole picture inside: 1000 by 500 in an area of 720 by 1280
    // becomes 720 by 360.
    const Vec2 size = natural * std::min(area.width / natural.x, area.height / natural.y);
    const Vec2 corner = area.Center() - size / 2.f;
    Painter::Quad({corner.x, corner.y, size.x, size.y}, picture.get());
}

void DrawBar(float left, float right, float progress) {
    const float rim = kBarRim * PixelsPerUnit();
    // The track is 22 units high, the bar's 14 plus a rim of 4 on both sides.
    Painter::Quad(InTopStrip(left, right - left, kBarHeight + 2 * kBarRim), nullptr, kBarTrack);
    Painter::Quad(InTopStrip(left + rim, (right - left - 2 * rim) * Clamp01(progress), kBarHeight), nullptr, kBarFill);
}

std::string PosterPath(int number) {
    return fmt::format("Adverts/Poster{}.jpg", number);
}

}  // namespace

float PosterScreen::BannerHeight() {
    // Also the height reported to the game, so its layout matches the strip drawn.
    return std::round(kBannerHeight * PixelsPerUnit());
}

void PosterScreen::DrawBanner(AdvertPosition position) {
    const float height = BannerHeight();
    const Rectangle strip{0, position == AdvertPosition::Top ? Screen::Size().y - height : 0, Screen::Size().x, height};
    Painter::Quad(strip, nullptr, kBackdrop);
    DrawFitted(m_Banner, "Adverts/Banner.jpg", strip);
}

void PosterScreen::NextPoster() {
    // Posters are numbered without gaps from 1; with three of them, 3 is followed by 1.
    m_PosterNumber = Resources::Exists(PosterPath(m_PosterNumber + 1)) ? m_PosterNumber + 1 : 1;
    // `DrawFitted` loads only into an empty pointer, so the old picture must go for the new path
    // to count.
    m_Poster.reset();
    m_ClosePressed = false;
}

void PosterScreen::DrawPoster(float progress, bool paysReward) {
    const Rectangle screen{0, 0, Screen::Size().x, Screen::Size().y};
    Painter::Quad(screen, nullptr, kBackdrop);
    DrawFitted(m_Poster, PosterPath(m_PosterNumber), screen);

    const float unit = PixelsPerUnit();
    const Rectangle mark = InTopStrip(kMargin * unit, kMarkWidth * unit, kCloseSize);
    const Rectangle close = CloseButton();
    // The gift's place also ends the bar: at its centre when a reward is due, otherwise at its
    // right edge, one margin short of the close button.
    const Rectangle gift = InTopStrip(close.x - (kMargin + kCloseSize) * unit, close.width, kCloseSize);
    DrawFitted(m_Mark, "Adverts/Mark.svg", mark);
    DrawFitted(m_Close, "Adverts/Close.svg", close);
    DrawBar(mark.Max().x + kMargin * unit, paysReward ? gift.Center().x : gift.Max().x, progress);
    // Drawn after the bar, so that the icon covers the bar's end.
    if (paysReward) DrawFitted(m_Gift, "Interface/Icons/gift.svg", gift);
}

bool PosterScreen::AsksToClose() {
    for (const Touch& touch : Input::Touches()) {
        const bool inside = !touch.fromKey && CloseButton().Contains(touch.position);
        // A press must begin and end on the button. One that begins elsewhere clears the flag, so
        // sliding onto the button does not close the advert.
        if (touch.phase == TouchPhase::Began) m_ClosePressed = inside;
        if (touch.phase == TouchPhase::Ended && inside && m_ClosePressed) return true;
    }
    return Input::TakeBackKey();
}
