/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels, writes pixels back out as PNG, and makes the
 * next smaller level of detail. Both ways in hand a memory stream to SDL_image and end in `Take`,
 * which owns the decoded surface. A failure travels as a null stream or surface and comes out as
 * nothing, or as an empty string from `EncodePng`.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

/// Pixels along one side; a downloaded file must not be able to ask for gigabytes.
constexpr int kMaxSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream, which callers test for.
Stream Reading(std::string_view bytes) {
    return {bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

// Owns `loaded` from here on, even when it refuses it; null stands for a failed decode.
std::optional<Bitmap> Take(SDL_Surface* loaded) {
    const Surface original(loaded, &SDL_FreeSurface);
    if (!original || original->w > kMaxSide || original->h > kMaxSide) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!converted) return std::nullopt;
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows go one by one because the pitch, in bytes, may be wider than the pixels of a row.
        const char* row = static_cast<const char*>(converted->pixels) + y * converted->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(std::uint32_t));
    }
    return bitmap;
}

/// Looks at the header, before the decoder takes the memory.
bool IsHugePng(std::string_view bytes) {
    // A PNG has 8 bytes of signature, then the length and type of its header chunk, then width and
    // height, both big-endian. Below 24 bytes the sizes stay 0 and the decoder is left to refuse
    // the file.
    constexpr std::size_t kWidthOffset = 16;
    Uint32 size[2] = {};
    if (bytes.size() >= kWidthOffset + sizeof size) std::memcpy(size, bytes.data() + kWidthOffset, sizeof size);
    return SDL_SwapBE32(size[0]) > kMaxSide || SDL_SwapBE32(size[1]) > kMaxSide;
}

/// Where a pixel of a level of `size` pixels along one axis samples the level above, of `from` pixels: the two
/// pixels there and the weight of the second, in 256ths.
struct Sample {
    int first, second, weight;
};

// Pixel centres are matched, hence the halves. From 5 pixels to 2, pixel 0 samples at 0.75: pixels
// 0 and 1 with weight 192. The clamps keep both within the level, even one that is a single pixel
// wide.
Sample SampleAt(int to, int from, int size) {
    const float at = std::clamp((to + 0.5f) * from / size - 0.5f, 0.f, from - 1.f);
    const int first = static_cast<int>(at);
    return {first, std::min(first + 1, from - 1), static_cast<int>((at - first) * 256 + 0.5f)};
}

int Blend(int a, int b, int weight) {
    // Adding 128 rounds to nearest: 10 and 20 at weight 192 give 4608 >> 8 = 18.
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return IsHugePng(bytes) ? std::nullopt : Take(IMG_LoadPNG_RW(stream.get()));
    return IMG_isJPG(stream.get()) ? Take(IMG_LoadJPG_RW(stream.get())) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int width, int height) {
    const Stream stream = Reading(document);
    return stream ? Take(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    constexpr int kBits = 32;
    void* data = const_cast<std::uint32_t*>(pixels.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, kBits, width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 5 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    // The 0 keeps the stream open, since its position afterwards is the length of the file.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0;
    bytes.resize(written ? SDL_RWtell(stream.get()) : 0);
    return bytes;
}

Bitmap Bitmap::Halved() const {
    const Bitmap& level = *this;
    // A side of 1 stays 1, so 5 by 1 becomes 2 by 1 and then 1 by 1.
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        const Sample down = SampleAt(y, level.height, half.height);
        for (int x = 0; x < half.width; ++x) {
            const Sample across = SampleAt(x, level.width, half.width);
            std::uint32_t& pixel = half.At(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](int u, int v) { return static_cast<int>(level.At(u, v) >> shift & 0xff); };
                const int upper =
                    Blend(channel(across.first, down.first), channel(across.second, down.first), across.weight);
                const int lower =
                    Blend(channel(across.first, down.second), channel(across.second, down.second), across.weight);
                pixel |= static_cast<std::uint32_t>(Blend(upper, lower, down.weight)) << shift;
            }
        }
    }
    return half;
}
