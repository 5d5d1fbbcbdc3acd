#include "platform/ui/detail/Drawing.h"

#include <pugixml.hpp>

#include <cstdio>
#include <future>
#include <map>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/ui/detail/Placement.h"

namespace ui {
namespace {

/// Rendering takes time by the pixel, and what is shown larger than this is soft: glows and rays.
constexpr float kLongestSidePixels = 1024;

/// Renderings started ahead, by drawing and width.
std::map<std::pair<const Drawing*, int>, std::future<Bitmap>> s_Ahead;
bool s_IsLookingAhead = false;
bool s_HasRendered = false;

/// Zero for those that are missing.
Vec4 FourNumbers(const char* text) {
    Vec4 numbers(0);
    std::sscanf(text, "%f %f %f %f", &numbers.x, &numbers.y, &numbers.z, &numbers.w);
    return numbers;
}

}  // namespace

const Drawing* Drawing::Of(const Texture& texture) {
    static std::unordered_map<std::string, Drawing> s_Loaded;
    const std::string& path = texture.Path();
    return path.ends_with(".svg") ? &s_Loaded.try_emplace(path, path).first->second : nullptr;
}

Drawing::Drawing(const std::string& path) : m_Document(Resources::Read(path).value_or("")) {
    pugi::xml_document xml;
    const pugi::xml_node root = xml.load_string(m_Document.c_str()) ? xml.child("svg") : pugi::xml_node();
    const Vec4 view = FourNumbers(root.attribute("viewBox").value());
    const Vec2 size(root.attribute("width").as_float(view.z), root.attribute("height").as_float(view.w));
    if (!(size.x > 0 && size.y > 0)) {
        Log::Error("{} is not an SVG picture with a size", path);
        m_Document.clear();
        return;
    }
    const Vec4 slice = FourNumbers(root.attribute("data-slice").value());
    m_Size = size;
    m_Borders = {slice.x, slice.w, slice.z, slice.y};
}

Sprite Drawing::Rendered(float scale) const {
    if (m_Document.empty()) return {};
    scale = std::min(scale, kLongestSidePixels / std::max(m_Size.x, m_Size.y));
    const int width = std::max(1, static_cast<int>(std::lround(m_Size.x * scale)));
    const Vec2 exact = m_Size * (width / m_Size.x);
    const int height = static_cast<int>(std::ceil(exact.y));
    if (s_IsLookingAhead) {
        if (!Atlas::Known({this, width}) && !s_Ahead.contains({this, width})) {
            s_Ahead.emplace(std::pair(this, width),
                            std::async(std::launch::async, [this, width, height] { return Render(width, height); }));
        }
        return {};
    }
    Sprite sprite = Atlas::Find({this, width}, [&] {
        s_HasRendered = true;
        const auto ahead = s_Ahead.find({this, width});
        if (ahead == s_Ahead.end()) return Atlas::Rendering{Render(width, height)};
        Atlas::Rendering rendering{ahead->second.get()};
        s_Ahead.erase(ahead);
        return rendering;
    });
    // The rendering is rounded up to whole pixels, of which the picture may not fill the last.
    const Vec2 filled = glm::min(exact / glm::max(sprite.size, 1.f), 1.f);
    sprite.uv = Between(sprite.uv.Min(), sprite.uv.Min() + sprite.uv.Size() * filled);
    return sprite;
}

Bitmap Drawing::Render(int width, int height) const {
    return Bitmap::FromSvg(m_Document, width, height).value_or(Bitmap());
}

void Drawing::RenderAhead(const std::function<void()>& paint) {
    s_IsLookingAhead = true;
    paint();
    s_IsLookingAhead = false;
}

void Drawing::ForgetRenderedAhead() {
    s_Ahead.clear();
}

bool Drawing::HasRendered() {
    return std::exchange(s_HasRendered, false);
}

}  // namespace ui
