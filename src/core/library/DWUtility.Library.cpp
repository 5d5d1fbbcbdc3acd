/*
 * Gathers unrelated helpers: rounding, shortening and wrapping of text, dates, and the building of
 * flat objects in the scene. The planes build on one another: CreatePlane makes the mesh and its
 * renderer, and the billboard and the textured plane then fetch that renderer to dress it.
 */
#include "core/helpers/DWUtility.h"

#include <stdexcept>

#include "core/library/DeviceProfiles.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/text/Md5.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

/// Keeps its object's face to the main camera.
class Billboard : public Component {
    void AfterEveryFrame() override {
        // Copies the camera's rotation instead of aiming at its position, so the object stays
        // parallel to the view wherever it stands. Without a main camera it keeps its last
        // rotation.
        if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};

}  // namespace

const Quat DWUtility::Quaternion90DegreesY = FromEuler(0, 90, 0);
const Quat DWUtility::Quaternion180DegreesY = FromEuler(0, 180, 0);
const Quat DWUtility::Quaternion270DegreesY = FromEuler(0, 270, 0);

std::string DWUtility::NumberWithCommas(int value) {
    return Numbers::Grouped(value);
}

int DWUtility::RoundToNumber(int value, int target) {
    if (value < target) return 0;
    // Rounds down to a multiple: 17 with a target of 5 gives 15. The test for a positive target
    // also keeps the remainder from dividing by 0.
    return target > 0 ? value - value % target : value;
}

int DWUtility::RoundUp(float value) {
    return static_cast<int>(std::ceil(value));
}

double DWUtility::Round(double value, int digits) {
    if (std::abs(digits) > 15) throw std::invalid_argument("Rounding digits must be between -15 and 15, inclusive.");
    const double scale = std::pow(10.0, std::abs(digits));
    // Negative digits round before the point: 1250 with -2 becomes 12.5, then 12, then 1200, as
    // ties go to the even neighbour in the default rounding mode. Dividing by 100 avoids a factor
    // of 0.01, which a double cannot hold exactly.
    return digits < 0 ? std::nearbyint(value / scale) * scale : std::nearbyint(value * scale) / scale;
}

std::string DWUtility::ShortenName(std::string_view name, int length) {
    // Lengths count code points, not bytes, so a cut never splits a character's encoding.
    const std::u32string full = Strings::DecodeUtf8(name);
    if (std::ssize(full) <= length) return std::string(name);
    const std::size_t blank = full.find(U' ');
    // With no blank the search starts at npos and finds nothing, which leads to the plain cut
    // below.
    const std::size_t initial = full.find_first_not_of(U' ', blank);
    if (initial != std::u32string::npos) {
        // "Anna Smith" at length 7 becomes "Anna S.", which just fits; at length 6 it does not,
        // and the first six characters, "Anna S", are returned.
        const std::u32string shortened = full.substr(0, blank + 1) + full[initial] + U'.';
        if (std::ssize(shortened) <= length) return Strings::EncodeUtf8(shortened);
    }
    return Strings::EncodeUtf8(full.substr(0, std::max(length, 0)));
}

std::string DWUtility::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    std::string wrapped;
    for (const std::string& paragraph : Strings::Split(text, '\n')) {
        std::string_view rest = paragraph;
        // The body runs before the test so that an empty paragraph still yields its empty line.
        // Every line, the last one too, ends in a line break.
        do {
            const std::size_t length = std::ssize(rest) > width ? BreakLine(rest, 0, width) : rest.size();
            wrapped.append(rest.substr(0, length)).append("\n");
            // Drops the blanks at the break, so no wrapped line starts with them. The minimum
            // turns npos, when only blanks are left, into the whole rest.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return wrapped;
}

int DWUtility::BreakLine(std::string_view text, int position, int width) {
    // Looks one character past the width, so that a word ending exactly there still finds the
    // blank behind it: "one two three" at width 7 breaks after "two".
    const std::string_view reach = text.substr(position, width + 1);
    const std::size_t blank = reach.rfind(' ');
    // A word longer than the width is cut at the width.
    if (blank == std::string_view::npos) return width;
    // When nothing but blanks comes before the break, npos + 1 wraps to 0; WordWrap then writes an
    // empty line and still moves on by skipping the blanks.
    return static_cast<int>(reach.find_last_not_of(' ', blank) + 1);
}

std::string DWUtility::Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

DateTime DWUtility::GetNextOccurringDay(DateTime date, DayOfWeek day) {
    return date.Date().AddDays(static_cast<int>(day) - static_cast<int>(date.DayOfWeek()));
}

DateTime DWUtility::GetNextOccurringDay(DateTime date, DayOfWeek day, TimeSpan timeOfDay) {
    const DateTime moment = GetNextOccurringDay(date, day) + timeOfDay;
    // A time already gone by today moves on a week: at noon, 10:00 on the same weekday means seven
    // days later. A moment equal to `date` is kept.
    return moment < date ? moment.AddDays(7) : moment;
}

SceneObject& DWUtility::CreatePlane(float size) {
    constexpr float kDepth = 0.01f;
    Mesh::Data square;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // The corners lie `size` from the centre on both axes, so a side is twice `size`.
        square.vertices.push_back({Vec3(corner * size, kDepth), {0, 0, -MeshVertex::kOne, 0}});
        square.uvs.emplace_back((1 + corner.x) / 2, (1 - corner.y) / 2);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    square.indices = {0, 1, 2, 0, 2, 3};
    SceneObject& plane = Scene::Create("New_Plane_Fom_Script");
    plane.Add<MeshRenderer>().mesh = std::make_shared<Mesh>(std::move(square));
    return plane;
}

SceneObject& DWUtility::CreateBillboardWithMaterial(MaterialPtr material, float size) {
    SceneObject& plane = CreatePlane(size);
    plane.Add<Billboard>();
    plane.Get<MeshRenderer>()->material = std::move(material);
    return plane;
}

SceneObject* DWUtility::CreatePlaneWithTexture(std::string_view path) {
    constexpr float kHalfSide = 5;
    // Loaded before the plane is created, so a missing picture leaves no object behind in the
    // scene.
    TexturePtr texture = Texture::Load(path);
    if (!texture) {
        Log::Error("DWUtility: CreatePlaneWithTexture({}) - * Exception occurred:\nthere is no such picture*", path);
        return nullptr;
    }
    SceneObject& plane = CreatePlane(kHalfSide);
    plane.SetEulerAngles({90, 0, 0});
    plane.Get<MeshRenderer>()->OwnMaterial().texture = std::move(texture);
    return &plane;
}

SceneObject& DWUtility::Instantiate(const SceneObject& original) {
    return Scene::Instantiate(original);
}

float DWUtility::TouchInputModifier() {
    // Asked for once, on the first call, and kept for the rest of the run. A model without a known
    // density gives 0, and so a modifier of 1.
    static const float dpi = DeviceProfiles::GetDeviceDPI();
    return dpi > 0 ? TARGET_DPI / dpi : 1;
}
