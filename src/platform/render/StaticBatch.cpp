/*
 * Turns lines of text into placed pieces of kit meshes, groups them by their place along z, and
 * draws each group as one merged mesh. ParseValue builds the slices and measures their bounds, but
 * merges nothing. Submit tests those bounds and has Slice::Show merge the visible slices on
 * demand. Geometry merges all pieces anew, apart from the meshes used for drawing.
 */
#include "platform/render/StaticBatch.h"

#include <map>

#include "platform/base/Clock.h"
#include "platform/render/DrawList.h"
#include "platform/render/Model.h"
#include "platform/scene/Schema.h"
#include "platform/scenefile/SceneNode.h"

REGISTER_COMPONENT(StaticBatch);

namespace {

constexpr float kSliceLength = 10;
constexpr double kKeepUnseenSeconds = 10;

struct Piece {
    const Mesh* mesh = nullptr;
    Vec3 position;
    Vec3 angles;
    Vec3 scale{1};
    Color tint;

    Mat4 Placement() const { return Compose(position, FromEuler(angles), scale); }
};

// The line is a mesh name, then up to nine numbers, then an optional colour that starts with '#'.
// The first kit that has the name wins. The piece only borrows the mesh, so the kits must outlive
// it.
Piece ParsePiece(std::string_view line, const std::vector<std::shared_ptr<Model>>& kits) {
    std::vector<std::string_view> words = SplitList(line, ' ');
    Piece piece;
    for (const auto& kit : kits) {
        if (!piece.mesh) piece.mesh = kit->FindMesh(words.front()).get();
    }
    if (!piece.mesh) ThrowBadValue(words.front(), "a piece of the kits");
    if (words.back().starts_with('#')) {
        ParseValue(words.back(), piece.tint);
        words.pop_back();
    }
    // With the colour gone, only whole vectors may follow the name: 1, 4, 7 or 10 words. In "name
    // 1 0 20 0 90 0", i = 4 reads 90 into angles.y (4 / 3 = 1, 4 % 3 = 1), and the scale stays 1.
    if (words.size() % 3 != 1 || words.size() > 10) ThrowBadValue(line, "a piece with its place, angles and scale");
    const std::array vectors{&piece.position, &piece.angles, &piece.scale};
    for (std::size_t i = 0; i + 1 < words.size(); ++i) ParseValue(words[i + 1], (*vectors[i / 3])[i % 3]);
    return piece;
}

// Multiplies byte by byte, with 255 as one: 128 by 128 gives 64.
std::uint32_t Tinted(std::uint32_t color, std::uint32_t tint) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= (color >> shift & 0xff) * (tint >> shift & 0xff) / 255 << shift;
    return result;
}

void Append(const Piece& piece, Mesh::Data& merged) {
    const Mesh::Data& source = piece.mesh->Geometry();
    const Mat4 placement = piece.Placement();
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale,
    // where the placement itself would tilt them.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool keepsNormals = piece.angles == Vec3(0) && piece.scale == Vec3(1);
    const std::uint32_t tint = piece.tint.Packed();
    // Source indices count from the piece's own first vertex. After 24 merged vertices, its index
    // 3 becomes 27.
    const auto first = static_cast<std::uint32_t>(merged.vertices.size());
    for (MeshVertex vertex : source.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        if (!keepsNormals) vertex.SetNormal(turnNormal * vertex.Normal());
        if (tint != ~0u) vertex.color = Tinted(vertex.color, tint);
        merged.vertices.push_back(vertex);
    }
    // An odd number of negative scales turns the triangles inside out. Reading the indices
    // backwards restores the winding: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    const bool isMirrored = piece.scale.x * piece.scale.y * piece.scale.z < 0;
    for (std::size_t i = 0; i < source.indices.size(); ++i) {
        merged.indices.push_back(first + source.indices[isMirrored ? source.indices.size() - 1 - i : i]);
    }
}

MeshPtr Merge(std::span<const Piece> pieces, Mesh::Keeps keeps) {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Piece& piece : pieces) {
        vertexCount += piece.mesh->Geometry().vertices.size();
        indexCount += piece.mesh->Geometry().indices.size();
    }
    Mesh::Data merged;
    merged.vertices.reserve(vertexCount);
    merged.indices.reserve(indexCount);
    for (const Piece& piece : pieces) Append(piece, merged);
    return std::make_shared<Mesh>(std::move(merged), keeps);
}

}  // namespace

struct StaticBatch::Slice {
    /// Makes the mesh if it is not there, and then gives back those that have gone unseen.
    static const Mesh& Show(const std::shared_ptr<Slice>& slice) {
        static std::vector<std::shared_ptr<Slice>> built;
        slice->lastSeen = Clock::PreciseRealTime();
        if (slice->mesh) return *slice->mesh;
        // Runs only when a mesh has to be made, so unseen meshes stay until then. One last seen at
        // 100 s goes when another is made at 111 s. Meshes shown earlier in the same frame have a
        // fresh time, so references to them in the draw list stay valid. Entries without a mesh
        // leave the list, so no slice is in it twice.
        std::erase_if(built, [&](const std::shared_ptr<Slice>& other) {
            if (std::abs(slice->lastSeen - other->lastSeen) > kKeepUnseenSeconds) other->mesh.reset();
            return !other->mesh;
        });
        built.push_back(slice);
        return *(slice->mesh = Merge(slice->pieces, Mesh::Keeps::Outline));
    }

    std::vector<Piece> pieces;
    Bounds bounds = Bounds::Empty();
    MeshPtr mesh;
    double lastSeen = 0;
};

void ParseValue(std::string_view lines, StaticBatch::Content& content) {
    std::map<int, StaticBatch::Slice> slices;
    for (std::string_view line : SplitList(lines, '\n')) {
        const Piece piece = ParsePiece(line, content.kits);
        const Bounds bounds = piece.mesh->LocalBounds().Transformed(piece.Placement());
        // Pieces too long for a slice share one of their own.
        const bool isLong = bounds.Size().z > 2 * kSliceLength;
        // Rounding down keeps slices equally long across zero: a centre at z = 27 falls in slice
        // 2, one at -3 in slice -1, not in 0 with those at 3.
        StaticBatch::Slice& slice =
            slices[isLong ? INT_MAX : static_cast<int>(std::floor(bounds.Center().z / kSliceLength))];
        slice.pieces.push_back(piece);
        slice.bounds.Grow(bounds.min);
        slice.bounds.Grow(bounds.max);
    }
    for (auto& [index, slice] : slices)
        content.slices.push_back(std::make_shared<StaticBatch::Slice>(std::move(slice)));
}

void StaticBatch::Describe(Schema& schema) {
    Renderer::Describe(schema);
    // The kits must be read before the content, whose parsing looks up meshes in them.
    schema.Field("kits", m_Content.kits);
    schema.Field("content", m_Content);
}

MeshPtr StaticBatch::Geometry() const {
    std::vector<Piece> pieces;
    for (const auto& slice : m_Content.slices) pieces.insert(pieces.end(), slice->pieces.begin(), slice->pieces.end());
    return Merge(pieces, Mesh::Keeps::Geometry);
}

void StaticBatch::Submit(DrawList& list) const {
    for (const auto& slice : m_Content.slices) {
        // The test comes before Show, so a slice out of sight is neither built nor marked as seen.
        if (!list.CanSee(slice->bounds, Object().WorldMatrix())) continue;
        list.Add(Slice::Show(slice), material.get(), Object().WorldMatrix());
    }
}
