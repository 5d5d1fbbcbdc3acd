#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuHandle.h"

/// A picture that can be drawn, with (0, 0) at its top left. A file is decoded only when its pixels or size are
/// needed, and the graphics context only by `Bind`; the context gives back a file's copy once it has gone undrawn for
/// a while, and `Bind` sends it again.
class Texture {
public:
    /// A .png, .jpg or .svg resource (a path without an extension means .png), shared while anyone holds it; none
    /// when there is no such file. A malformed one is logged when it is first needed and is transparent.
    static std::shared_ptr<Texture> Load(std::string_view path);

    explicit Texture(Bitmap pixels);
    /// An atlas, to be filled by `Write`. It keeps no pixels of its own once they have been drawn.
    Texture(int width, int height) : m_Width(width), m_Height(height) {}
    explicit Texture(std::string path) : m_Path(std::move(path)) {}

    /// The resource that it was loaded from, if any.
    const std::string& Path() const { return m_Path; }
    int Width() const;
    int Height() const;
    /// For a resource, decodes it again each time.
    Bitmap Pixels() const;

    /// Replaces a region.
    void Write(int x, int y, Bitmap patch);

    /// For the renderer.
    void Bind() const;
    /// Whether the graphics context holds a copy.
    bool IsSent() const { return static_cast<bool>(m_Handle); }
    /// For the renderer, once a frame: gives back the copies of files that have not been bound for a while.
    static void ForgetUndrawn();

private:
    struct Patch {
        int x, y;
        Bitmap pixels;
    };

    void Upload() const;

    std::string m_Path;
    Bitmap m_Pixels;
    mutable int m_Width = 0;
    mutable int m_Height = 0;
    mutable std::vector<Patch> m_Unsent;
    mutable GpuHandle m_Handle;
    mutable double m_LastBound = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
