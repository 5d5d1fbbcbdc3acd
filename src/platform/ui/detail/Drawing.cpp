#include "platform/ui/detail/Drawing.h"

#include <pugixml.hpp>

#include <array>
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

/// Share out the renderings started ahead: enough for a screen's drawings, few enough that their heaps stay small.
constexpr std::size_t kRenderers = 4;

struct Asked {
    const Drawing* drawing;
    int width, height;
    std::promise<Bitmap> rendering;
};

/// Renderings started ahead, by drawing and width.
std::map<std::pair<const Drawing*, int>, std::future<Bitmap>> s_Ahead;
std::vector<Asked> s_Asked;
std::vector<std::future<void>> s_Renderers;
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
            Asked& asked = s_Asked.emplace_back(Asked{this, width, height, {}});
            s_Ahead.emplace(std::pair(this, width), asked.rendering.get_future());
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
    std::array<std::vector<Asked>, kRenderers> shares;
    for (std::size_t i = 0; i < s_Asked.size(); ++i) shares[i % kRenderers].push_back(std::move(s_Asked[i]));
    s_Asked.clear();
    for (std::vector<Asked>& share : shares) {
        if (share.empty()) continue;
        s_Renderers.push_back(std::async(std::launch::async, [share = std::move(share)]() mutable {
            // A rendering that fails, as when memory runs out, fails where it is taken, on the main thread.
            for (Asked& asked : share) {
                try {
                    asked.rendering.set_value(asked.drawing->Render(asked.width, asked.height));
                } catch (...) {
                    asked.rendering.set_exception(std::current_exception());
                }
            }
        }));
    }
}

void Drawing::ForgetRenderedAhead() {
    s_Ahead.clear();
    s_Renderers.clear();
}

bool Drawing::HasRendered() {
    return s_HasRendered;
}

void Drawing::ForgetHasRendered() {
    s_HasRendered = false;
}

}  // namespace ui
