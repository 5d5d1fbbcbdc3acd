#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

struct Model;

/// Pieces of kits that are drawn as a few merged meshes. The meshes are made when they are first seen, shared by all
/// copies, and given back when they have not been seen for a while.
class StaticBatch : public Renderer {
public:
    void Describe(Schema& schema) override;
    MeshPtr Geometry() const override;
    void Submit(DrawList& list) const override;

private:
    struct Slice;

    struct Content {
        std::vector<std::shared_ptr<Model>> kits;
        /// By stretches of z, so that those behind the camera and beyond the fog cost nothing.
        std::vector<std::shared_ptr<Slice>> slices;
    };

    friend void ParseValue(std::string_view lines, Content& content);

    Content m_Content;
};
