/*
 * Draws a frame in layers: BeginFrame resets state and clears, DrawCameras draws the world of each
 * camera, and DrawFlat and DrawStage add flat triangles and staged models on top. Models go from
 * renderers into a DrawList, which is sorted, written to the stream buffer as instances and drawn
 * batch by batch. Lines and Painter reach the one live Graphics through Current. Later steps
 * depend on the GL state that earlier ones leave, so each sets what it needs.
 */
#include "platform/render/gl/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>

#include "platform/base/Scratch.h"
#include "platform/render/Camera.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/Stage.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"

namespace {

// Units of bend for each square unit of distance.
constexpr float kSidewaysBend = 0.0018f;
constexpr float kDownwardBend = 0.0009f;
// Applied in addition to the share of _yVal, so the ground still curves down when that is 0.
constexpr float kLeastDownwardBend = 0.0005f;
/// The world has the depths below this, the backdrop those above.
constexpr float kBackdropDepth = 0.9f;
// So far away that nothing reaches it. Users set the end to twice this, which keeps it beyond the
// start.
constexpr float kNoFog = 1e6f;
constexpr Color kBorderColor = Color::Hex(0x151a30);

// The sun direction here is relative to the viewer; DrawStage turns it into the stage's space.
const Sky kStudio{.fogStart = kNoFog,
                  .fogEnd = 2 * kNoFog,
                  .sunDirection = {0.45f, 0.6f, 0.66f},
                  .sun = Color::Hex(0x7d7466),
                  .skyLight = Color::Hex(0xaab0c2),
                  .groundLight = Color::Hex(0x948a8c),
                  .rim = Color::Hex(0x485868)};

Graphics* current = nullptr;

Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

Rectangle WholeScreen() {
    return {0, 0, Screen::Size().x, Screen::Size().y};
}

/// Calls `glViewport` or `glScissor` with a rectangle of the screen.
void SetRegion(void (*set)(GLint, GLint, GLsizei, GLsizei), Rectangle area) {
    // Rounds the edges, not the size, so that neighbours meet without a gap. From 10.4 with a
    // width of 10.4, the area covers 10 to 21, and the next one starts at 21. Negative sizes
    // become 0, since GL refuses them.
    const glm::ivec2 min = glm::round(area.Min());
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(area.Max())) - min, 0);
    set(Screen::Left() + min.x, min.y, size.x, size.y);
}

void Clear(GLbitfield buffers, Color color = Colors::Black) {
    // A depth clear obeys the depth mask, which a transparent surface may have left off. The
    // scissor rectangle limits the clear too.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

bool IsOnStage(const SceneObject& object) {
    return std::ranges::any_of(Stage::Live(), [&](const Stage* stage) { return object.IsWithin(stage->Object()); });
}

Viewpoint ViewOf(const Camera& camera, const Sky& sky) {
    Viewpoint view{.eye = camera.Object().Position(),
                   .rotation = camera.Object().Rotation(),
                   .fieldOfView = camera.fieldOfView,
                   .orthographicSize = camera.orthographicSize,
                   .aspect = camera.Aspect(),
                   .nearClip = camera.nearClip,
                   .farClip = camera.farClip,
                   .sortsByDepth = camera.sortsByDepth};
    // Only cameras that show the sky bend the world and shorten their far clip to the fog.
    if (camera.clear != Camera::Clear::Sky) return view;
    // A _yVal of 1 gives -0.0005 - 0.0009 = -0.0014.
    view.bend = {kSidewaysBend * ShaderGlobals::Get("_xVal"),
                 -kLeastDownwardBend - kDownwardBend * ShaderGlobals::Get("_yVal")};
    // Far enough for the ground at the fog's end, which is below the eye.
    view.farClip = std::min(view.farClip, std::hypot(sky.fogEnd, std::abs(view.eye.y) + 8));
    return view;
}

}  // namespace

// The order of the world shaders must match the variant number in DrawBatches: 1 for textured plus
// 2 for skinned.
Graphics::Graphics()
    : m_WorldShaders{Shader("world", ""), Shader("world", "#define TEXTURED"), Shader("world", "#define SKINNED"),
                     Shader("world", "#define SKINNED\n#define TEXTURED")},
      m_FlatShaders{Shader("flat", ""), Shader("flat", "#define TEXTURED")} {
    current = this;
    // The vertex array remembers the stream buffer and these offsets, so SubmitFlat only has to
    // bind it and choose a first vertex.
    glBindVertexArray(m_FlatLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_Stream.Id());
    PointAttribute(Attribute::FlatPosition, sizeof(Painter::Vertex), offsetof(Painter::Vertex, position));
    PointAttribute(Attribute::Uv, sizeof(Painter::Vertex), offsetof(Painter::Vertex, uv));
    PointAttribute(Attribute::Color, sizeof(Painter::Vertex), offsetof(Painter::Vertex, color));
}

Graphics::~Graphics() {
    current = nullptr;
}

Graphics& Graphics::Current() {
    assert(current && "open a Window before drawing");
    return *current;
}

void Graphics::BeginFrame() {
    m_Stats = {};
    // Drops lines that no camera has drawn, so lines for this frame must be added after this call.
    m_Lines.clear();
    Texture::ForgetUndrawn();
    m_Stream.BeginFrame();
    glDisable(GL_DITHER);
    // Equal depths must pass: the dome is drawn at depth 1, the value to which the buffer is
    // cleared.
    glDepthFunc(GL_LEQUAL);
    // For premultiplied colours. A colour with an alpha of 0 is simply added, so additive surfaces
    // need no other function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Off for this clear, so that it also paints the window outside the screen's area. SetRegion
    // relies on the test being on afterwards.
    glDisable(GL_SCISSOR_TEST);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, kBorderColor);
    glEnable(GL_SCISSOR_TEST);
}

void Graphics::DrawCameras() {
    Scratch<Camera*> scratch;
    std::vector<Camera*>& cameras = *scratch;
    // Sorts a copy and leaves the live list in its order. Lower depths draw first, and equal ones
    // keep their order.
    cameras.assign(Camera::Live().begin(), Camera::Live().end());
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        SetRegion(glViewport, WholeScreen());
        SetRegion(glScissor, WholeScreen());
        // Each later camera draws over the picture so far without being hidden by its depths. For
        // the first one, BeginFrame has already cleared them.
        if (camera != cameras.front()) Clear(GL_DEPTH_BUFFER_BIT);
        if (camera->clear == Camera::Clear::Color) Clear(GL_COLOR_BUFFER_BIT, camera->background);
        DrawCamera(*camera);
    }
}

void Graphics::DrawCamera(const Camera& camera) {
    Sky sky = Sky::Shown();
    // Takes the sky before its fog is pushed away below.
    const Viewpoint view = ViewOf(camera, sky);
    const bool isOutdoors = camera.clear == Camera::Clear::Sky;
    if (!isOutdoors) std::tie(sky.fogStart, sky.fogEnd) = std::pair(kNoFog, 2 * kNoFog);
    Gather(camera, view);

    // One write serves both the opaque and the transparent batches, so the offset must stay valid
    // while DrawSky writes more to the stream.
    const std::size_t instances = SendInstances(m_List);
    // The sky comes after what hides it, so that it is only drawn where it shows.
    glDepthRangef(0, kBackdropDepth);
    DrawBatches(m_List, m_List.Opaque(), sky, instances);
    if (isOutdoors) DrawSky(view, sky);
    // DrawSky leaves the range at 0.9 to 1, where transparent surfaces would fall behind
    // everything opaque.
    glDepthRangef(0, kBackdropDepth);
    DrawBatches(m_List, m_List.Transparent(), sky, instances);
    if (!m_Lines.empty()) DrawLines(view, sky);
}

void Graphics::Gather(const Camera& camera, const Viewpoint& view) {
    m_List.Begin(view);
    for (const Renderer* renderer : Renderer::Live()) {
        const SceneObject& object = renderer->Object();
        // Each layer is a bit of the mask: layer 3 is seen if the mask contains 8. Models on a
        // stage are left to DrawStage.
        if ((camera.cullingMask >> object.Layer() & 1) && !IsOnStage(object)) renderer->Submit(m_List);
    }
    m_List.Sort();
}

void Graphics::DrawSky(Viewpoint view, const Sky& sky) {
    static const Material kBackdrop{.lit = false, .twoSided = true, .fog = false};
    glDepthRangef(kBackdropDepth, 1);
    if (sky.backdrop) {
        const Bounds& bounds = sky.backdrop->LocalBounds();
        // With the eye at the origin, the backdrop turns with the camera but never comes nearer.
        // The depth range puts it behind the world, whatever its real size.
        view.eye = Vec3(0);
        view.bend = Vec2(0);
        // Reaches past the farthest possible corner: for one at (3, 4, 12), the length is 13 and
        // the far clip 14.3.
        view.farClip = 1.1f * glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
        view.nearClip = view.farClip / 50;
        m_SideList.Begin(view);
        m_SideList.Add(*sky.backdrop, &kBackdrop, Mat4(1));
        m_SideList.Sort();
        DrawBatches(m_SideList, m_SideList.Opaque(), sky, SendInstances(m_SideList));
    }
    DrawDome(view, sky);
}

/// The gradient, as a grid over the screen whose corners have the colour of their direction.
void Graphics::DrawDome(const Viewpoint& view, const Sky& sky) {
    // Colour depends on height alone, so the grid needs many more rows than columns.
    constexpr int kColumns = 4;
    constexpr int kRows = 24;
    // Half the size of the view at distance 1: a field of view of 90 degrees and an aspect of 2
    // give (2, 1).
    const Vec2 reach = Vec2(view.aspect, 1) * std::tan(glm::radians(view.fieldOfView) / 2);
    const auto corner = [&](int column, int row) {
        const Vec2 share(static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows);
        const float height = (view.rotation * glm::normalize(Vec3((share * 2.f - 1.f) * reach, 1))).y;
        // Pure horizon colour up to a height of -0.03, then a quick fade to the zenith. At a
        // height of 0.47 the horizon's share is exp(-2.25), about a tenth.
        const Color color = Lerp(sky.zenith, sky.horizon, std::exp(-4.5f * std::max(height + 0.03f, 0.f)));
        return Painter::Vertex{share * Screen::Size(), {}, color.Packed()};
    };
    m_Dome.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Painter::Vertex low = corner(column, row);
            const Painter::Vertex high = corner(column + 1, row + 1);
            m_Dome.insert(m_Dome.end(), {low, corner(column, row + 1), high, low, high, corner(column + 1, row)});
        }
    }
    // The depth test keeps the dome to pixels that neither the world nor the backdrop has covered.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    SubmitFlat(m_Dome, nullptr, 1);
}

void Graphics::AddLine(Vec3 from, Vec3 to, Color color, const Material& material) {
    // Only the last run can grow, which keeps the order of adding: materials A, A, B, A make three
    // runs. The material is kept by address and must live until the lines are drawn.
    if (m_Lines.empty() || m_Lines.back().material != &material) m_Lines.push_back({.material = &material, .ends = {}});
    for (const Vec3& end : {from, to}) m_Lines.back().ends.push_back({.position = end, .color = color.Packed()});
}

void Graphics::DrawLines(const Viewpoint& view, const Sky& sky) {
    // The ends are in world space, and this instance only moves them by minus the eye: x = 105
    // seen from 100 becomes 5.
    const DrawList::Instance inPlace{
        {Vec4(1, 0, 0, -view.eye.x), Vec4(0, 1, 0, -view.eye.y), Vec4(0, 0, 1, -view.eye.z)}, Colors::White.Packed()};
    Shader& shader = m_WorldShaders.front();
    SetView(shader, view, sky);
    // Takes the runs away, so the first camera to get here draws them and later ones find none.
    for (LineRun& run : std::exchange(m_Lines, {})) {
        // The run's ends are moved into the mesh, so the count below has to come from the mesh.
        const Mesh ends({.vertices = std::move(run.ends)});
        SetSurface(shader, {.material = run.material});
        const std::size_t instance = m_Stream.Write(std::span(&inPlace, 1));
        ends.Bind();
        PointInstances(instance);
        glDrawArraysInstanced(GL_LINES, 0, static_cast<GLsizei>(ends.Geometry().vertices.size()), 1);
        ++m_Stats.drawCalls;
    }
}

void Graphics::SetView(Shader& shader, const Viewpoint& view, const Sky& sky) {
    const Vec3 forward = view.rotation * Axis::Forward;
    shader.Use();
    shader.Set("projection", view.Projection());
    shader.Set("bend", Vec4(view.bend, Viewpoint::kBendStart, view.eye.y));
    // Only the horizontal part of the forward direction is passed, so looking up or down does not
    // change the fog's direction.
    shader.Set("fog", Vec4(Normalized(Vec2(forward.x, forward.z)), sky.fogStart, sky.fogEnd));
    shader.Set("sunDirection", Vec4(Normalized(sky.sunDirection), 0));
    shader.Set("sun", AsVector(sky.sun));
    shader.Set("skyLight", AsVector(sky.skyLight));
    shader.Set("groundLight", AsVector(sky.groundLight));
    shader.Set("rim", AsVector(sky.rim));
    shader.Set("zenith", AsVector(sky.zenith));
    shader.Set("horizon", AsVector(sky.horizon));
}

void Graphics::SetSurface(Shader& shader, const DrawList::Batch& batch) {
    const Material& material = *batch.material;
    const bool isOpaque = material.blend == Material::Blend::Opaque;
    const bool covers = material.blend != Material::Blend::Additive;
    // Four switches as 0 or 1. Sprites are never lit, whatever their material says.
    shader.Set("surface", Vec4(material.lit && !batch.isSprite, material.fog, covers, isOpaque));
    if (!batch.joints.empty()) shader.Set("joints", batch.joints);
    if (material.texture) {
        shader.Set("uvOffset", Vec4(material.textureOffset.x, -material.textureOffset.y, 0, 0));
        material.texture->Bind();
        // A shifted texture must wrap: an offset of 0.75 reads from 0.75 to 1.75, and clamping
        // would smear the edge. Wrapping belongs to the texture, not to the material, and lasts
        // until its next upload.
        if (material.textureOffset != Vec2(0)) {
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
        }
    }
    glEnable(GL_DEPTH_TEST);
    // Surfaces that blend are tested against depth but do not write it, so they do not hide one
    // another.
    glDepthMask(isOpaque);
    Switch(GL_BLEND, !isOpaque);
    Switch(GL_CULL_FACE, !material.twoSided);
    // Mirroring reverses the winding on screen. Without the switch, culling would remove the front
    // faces.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
}

// OpenGL ES 3.0 has no draw call with a first instance, so the inputs themselves are moved to the
// batch's start. The four must lie one after another in Instance: an offset of 256 gives 256, 272,
// 288 and 304.
void Graphics::PointInstances(std::size_t offset) const {
    constexpr std::size_t kStride = sizeof(DrawList::Instance);
    glBindBuffer(GL_ARRAY_BUFFER, m_Stream.Id());
    for (Attribute attribute : {Attribute::Row0, Attribute::Row1, Attribute::Row2, Attribute::Tint}) {
        PointAttribute(attribute, kStride, std::exchange(offset, offset + sizeof(Vec4)));
    }
}

std::size_t Graphics::SendInstances(const DrawList& list) {
    return m_Stream.Write(list.Instances());
}

void Graphics::DrawBatches(const DrawList& list, std::span<const DrawList::Batch> batches, const Sky& sky,
                           std::size_t instances) {
    if (batches.empty()) return;

    // Uniforms stay with their shader, so the view is set once for each variant used. The flags
    // start afresh at each call, because another view or sky may have been drawn in between.
    std::array<bool, std::tuple_size_v<decltype(m_WorldShaders)>> hasView{};
    for (const DrawList::Batch& batch : batches) {
        // A textured, skinned batch gets 1 + 2 = 3.
        const std::size_t variant = (batch.material->texture ? 1 : 0) + (batch.joints.empty() ? 0 : 2);
        Shader& shader = m_WorldShaders[variant];
        std::exchange(hasView[variant], true) ? shader.Use() : SetView(shader, list.View(), sky);
        SetSurface(shader, batch);
        batch.mesh->Bind();
        PointInstances(instances + batch.firstInstance * sizeof(DrawList::Instance));
        const auto copies = static_cast<GLsizei>(batch.instanceCount);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, copies);
        ++m_Stats.drawCalls;
        m_Stats.triangles += batch.mesh->TriangleCount() * copies;
    }
}

void Graphics::SubmitFlat(std::span<const Painter::Vertex> vertices, const Texture* texture, float depth) {
    Shader& shader = m_FlatShaders[texture ? 1 : 0];
    shader.Use();
    // The scale takes screen units to the clip range, which is 2 wide: on a screen 1000 wide, each
    // unit is 0.002.
    shader.Set("target", Vec4(2.f / Screen::Size(), depth, 0));
    if (texture) texture->Bind();
    glDisable(GL_CULL_FACE);
    const std::size_t start = m_Stream.Write(vertices);
    glBindVertexArray(m_FlatLayout.Id());
    // The layout starts at byte 0 of the stream, so the offset is turned into a vertex number.
    // This needs the write to begin at a multiple of the vertex size.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start / sizeof(Painter::Vertex)),
                 static_cast<GLsizei>(vertices.size()));
    ++m_Stats.drawCalls;
    m_Stats.triangles += static_cast<int>(vertices.size() / 3);
}

void Graphics::DrawFlat(std::span<const Painter::Vertex> vertices, const Texture* texture,
                        std::optional<Rectangle> clip) {
    if (vertices.empty()) return;
    SetRegion(glViewport, WholeScreen());
    // The clip only narrows the scissor. The viewport stays whole, so vertices keep their screen
    // coordinates.
    SetRegion(glScissor, clip.value_or(WholeScreen()));
    // Without a depth test, later calls cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    SubmitFlat(vertices, texture, 0);
}

void Graphics::DrawStage(const Stage& stage, Rectangle area, std::optional<Rectangle> clip) {
    const SceneObject& object = stage.Object();
    // A flat or tiny area gives no usable aspect, and an object scaled to zero has no inverse for
    // fromWorld.
    if (area.width < 1 || area.height < 1 || glm::determinant(object.WorldMatrix()) == 0) return;
    const float distance = glm::distance(stage.eye, stage.target);
    // fromWorld takes models into the stage object's space, where eye and target are given. The
    // clip planes follow the viewing distance: the default one of about 4 gives 0.2 and 80.
    m_SideList.Begin({.eye = stage.eye,
                      .rotation = LookRotation(stage.target - stage.eye),
                      .fieldOfView = stage.fieldOfView,
                      .aspect = area.width / area.height,
                      .nearClip = distance / 20,
                      .farClip = distance * 20,
                      .fromWorld = glm::inverse(object.WorldMatrix())});
    for (const Renderer* renderer : Renderer::Live()) {
        if (renderer->Object().IsWithin(object)) renderer->Submit(m_SideList);
    }
    m_SideList.Sort();

    // The key light stands over the viewer's shoulder, wherever the viewer is.
    Sky studio = kStudio;
    // Flipping x and z makes up for the half turn of a viewer who looks along -z, so from the
    // default side the light keeps roughly the direction written in kStudio.
    studio.sunDirection = m_SideList.View().rotation * (kStudio.sunDirection * Vec3(-1, 1, -1));
    SetRegion(glViewport, area);
    SetRegion(glScissor, clip.value_or(WholeScreen()));
    // Forgets the depths of what was drawn before, so that it cannot hide the models; its colours
    // stay as their background.
    Clear(GL_DEPTH_BUFFER_BIT);
    const std::size_t instances = SendInstances(m_SideList);
    DrawBatches(m_SideList, m_SideList.Opaque(), studio, instances);
    DrawBatches(m_SideList, m_SideList.Transparent(), studio, instances);
}

void Lines::Add(Vec3 from, Vec3 to, Color color, const Material& material) {
    Graphics::Current().AddLine(from, to, color, material);
}

void Painter::Triangles(std::span<const Vertex> vertices, const Texture* texture, std::optional<Rectangle> clip) {
    Graphics::Current().DrawFlat(vertices, texture, clip);
}

void Painter::Quad(Rectangle area, const Texture* texture, Color color) {
    const auto corner = [&](float x, float y) {
        // Screen y grows upwards but a picture starts at its top, so the bottom corners, with y =
        // 0, take v = 1.
        return Vertex{area.Min() + area.Size() * Vec2(x, y), {x, 1 - y}, color.Packed()};
    };
    Triangles(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)}, texture);
}

void Painter::Models(const Stage& stage, Rectangle area, std::optional<Rectangle> clip) {
    Graphics::Current().DrawStage(stage, area, clip);
}
