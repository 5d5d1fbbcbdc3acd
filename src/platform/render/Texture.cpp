/*
 * Holds a picture from a file, from given pixels or as a blank of a given size, and sends it to
 * the graphics context at its first Bind. Write only queues patches, which the next Bind sends.
 * Load shares file textures through a map of weak pointers, and ForgetUndrawn walks the same map
 * to free copies that Upload can make again from the file.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <map>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace {

/// As long as a stretch of track stays in view, so that what is on screen is sent once.
constexpr double kKeepUndrawnSeconds = 10;

/// The textures of files, by file.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& FileTextures() {
    // Weak, so that the map keeps no texture alive. ForgetUndrawn removes the expired entries.
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
    return textures;
}

/// Filtering straight alpha would drag the colour of invisible pixels into the edges.
Bitmap Premultiplied(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0xff) continue;
        // Adding 127 rounds to nearest: a channel of 200 at alpha 128 becomes 100. The blend
        // function set in Graphics::BeginFrame expects colours scaled this way.
        const auto scaled = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
        pixel = scaled(0) | scaled(8) | scaled(16) | alpha << 24;
    }
    return bitmap;
}

/// Without pixels, the level is left to be filled.
void Send(int level, glm::ivec2 size, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto& inUse = FileTextures();
    // The extension is added before the lookup, so "rock" and "rock.png" share one texture.
    const std::string file = std::string(path) + (std::filesystem::path(path).has_extension() ? "" : ".png");
    if (const auto known = inUse.find(file); known != inUse.end() && !known->second.expired())
        return known->second.lock();
    if (!Resources::Exists(file)) return nullptr;
    auto texture = std::make_shared<Texture>(file);
    inUse[file] = texture;
    return texture;
}

// The size is read from m_Pixels, which is declared before it and so is already filled; the
// argument has been moved from.
Texture::Texture(Bitmap pixels) : m_Pixels(std::move(pixels)), m_Width(m_Pixels.width), m_Height(m_Pixels.height) {}

int Texture::Width() const {
    // Zero means not yet known. Pixels then decodes the file and stores both sizes.
    return m_Width ? m_Width : Pixels().width;
}

int Texture::Height() const {
    return m_Height ? m_Height : Pixels().height;
}

Bitmap Texture::Pixels() const {
    if (m_Path.empty()) return m_Pixels;
    const std::string bytes = Resources::Read(m_Path).value_or("");
    std::optional<Bitmap> decoded = m_Path.ends_with(".svg") ? Bitmap::FromSvg(bytes) : Bitmap::Decode(bytes);
    // The fallback of 1 by 1 sets a width, so a bad file is logged once and not at each upload.
    if (!decoded && !m_Width) Log::Error("{}: not a usable picture", m_Path);
    Bitmap pixels = std::move(decoded).value_or(Bitmap(1, 1));
    m_Width = pixels.width;
    m_Height = pixels.height;
    return pixels;
}

// The whole patch must fit: at x = 60, one 8 wide is refused by a texture 64 wide. No graphics
// context is needed here, and Pixels does not show the change.
void Texture::Write(int x, int y, Bitmap patch) {
    if (x < 0 || y < 0 || x + patch.width > Width() || y + patch.height > Height()) {
        throw std::out_of_range("a patch does not fit its texture");
    }
    m_Unsent.push_back({x, y, Premultiplied(std::move(patch))});
}

void Texture::Bind() const {
    m_LastBound = Clock::PreciseRealTime();
    // Upload comes before the patches, since it defines the whole image and would wipe them out.
    if (!m_Handle) Upload();
    glBindTexture(GL_TEXTURE_2D, m_Handle.Id());
    for (const auto& [x, y, patch] : std::exchange(m_Unsent, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
}

void Texture::ForgetUndrawn() {
    const double now = Clock::PreciseRealTime();
    // Only file textures are in the map. An atlas could not be restored, as its patches are
    // dropped once sent.
    std::erase_if(FileTextures(), [&](const auto& entry) {
        const std::shared_ptr<Texture> texture = entry.second.lock();
        if (texture && now - texture->m_LastBound > kKeepUndrawnSeconds) texture->m_Handle = {};
        return !texture;
    });
}

void Texture::Upload() const {
    // Pixels must run before m_Width and m_Height are used below, because for a file it is what
    // sets them.
    Bitmap bitmap = Premultiplied(Pixels());
    m_Handle = GpuHandle(GpuHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_Handle.Id());
    Send(0, {m_Width, m_Height}, bitmap);

    // Pixels made at run time are made at the size at which they are shown.
    const bool mayShrink = !m_Path.empty();
    // The levels must go down to 1 by 1, or the mipmap filter below would find the texture
    // incomplete.
    for (int level = 1; mayShrink && (bitmap.width > 1 || bitmap.height > 1); ++level) {
        bitmap = bitmap.Halved();
        Send(level, {bitmap.width, bitmap.height}, bitmap);
    }
    // With level 0 alone, the filter must not use mipmaps; the default one does.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mayShrink ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
}
