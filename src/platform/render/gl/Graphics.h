#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Sky.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/StreamBuffer.h"

class Camera;

/// Draws frames into the current graphics context, for as long as which it lives.
class Graphics {
public:
    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
    };

    Graphics();
    ~Graphics();
    static Graphics& Current();

    void BeginFrame();
    /// What every enabled camera sees, with the lines added since the last frame.
    void DrawCameras();
    const FrameStats& Stats() const { return m_Stats; }

    void AddLine(Vec3 from, Vec3 to, Color color, const Material& material);
    void DrawFlat(std::span<const Painter::Vertex> vertices, const Texture* texture, std::optional<Rectangle> clip);
    void DrawStage(const Stage& stage, Rectangle area, std::optional<Rectangle> clip);

private:
    void DrawCamera(const Camera& camera);
    void Gather(const Camera& camera, const Viewpoint& view);
    void DrawSky(Viewpoint view, const Sky& sky);
    void DrawDome(const Viewpoint& view, const Sky& sky);
    void DrawLines(const Viewpoint& view, const Sky& sky);
    /// `instances`: where the list's instances are in the stream buffer, as `SendInstances` gave.
    void DrawBatches(const DrawList& list, std::span<const DrawList::Batch> batches, const Sky& sky,
                     std::size_t instances);
    std::size_t SendInstances(const DrawList& list);
    void SubmitFlat(std::span<const Painter::Vertex> vertices, const Texture* texture, float depth);
    /// Feeds the bound vertex array's instance inputs from that many bytes into the stream buffer.
    void PointInstances(std::size_t offset) const;
    static void SetView(Shader& shader, const Viewpoint& view, const Sky& sky);
    static void SetSurface(Shader& shader, const DrawList::Batch& batch);

    /// Plain, textured, skinned, and both.
    std::array<Shader, 4> m_WorldShaders;
    std::array<Shader, 2> m_FlatShaders;
    /// The frame's instances and flat triangles.
    StreamBuffer m_Stream;
    GpuHandle m_FlatLayout{GpuHandle::Kind::VertexArray};
    DrawList m_List;
    DrawList m_SideList;
    std::vector<Painter::Vertex> m_Dome;
    /// The ends of this frame's lines, a run of them for each change of material.
    struct LineRun {
        const Material* material;
        std::vector<MeshVertex> ends;
    };
    std::vector<LineRun> m_Lines;
    FrameStats m_Stats;
};
