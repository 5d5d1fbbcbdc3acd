/*
 * Reads binary glTF files into models in the game's space and keeps them by file. `Converter`
 * builds nodes, then meshes, then clips, and `Accessor` checks the ranges it reads; faults are
 * thrown, and `Load` turns them into a log line and a null model. `Prefetch` reads on other
 * threads: the results wait in `prefetched`, move to `readAhead`, and enter `loaded` as `Load`
 * asks for them. The reading threads touch none of these maps, which have no lock, so the
 * functions that use them belong on one thread.
 */
#include "platform/render/Model.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <future>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/storage/Files.h"

namespace {

// glTF is right-handed; mirroring z gives the game's space.
const Vec4 kMirrorPoint(1, 1, -1, 1);
// Mirroring z reverses turns about x and y but not those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 kMirrorRotation(-1, -1, 1, 1);

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

/// Reads the elements of an accessor as floats.
class Accessor {
public:
    // Checks the whole extent once, so that `Number` only has to compare indices. It refers to the
    // file's own data, so the file must outlive it; an index that is out of range throws from
    // `at`.
    Accessor(const tinygltf::Model& file, int index) : m_Info(file.accessors.at(index)) {
        const tinygltf::BufferView& view = file.bufferViews.at(m_Info.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        m_Width = tinygltf::GetNumComponentsInType(m_Info.type);
        m_ComponentBytes = tinygltf::GetComponentSizeInBytes(m_Info.componentType);
        m_Stride = m_Info.ByteStride(view);
        Require(m_Width > 0 && m_ComponentBytes > 0 && m_Stride > 0, "an accessor has an unknown type");
        // Each number is bounded alone first, so that two huge offsets cannot wrap round to a
        // small start.
        Require(std::max({m_Info.count, view.byteOffset, m_Info.byteOffset}) <= buffer.size(),
                "an accessor is too big");
        const std::size_t start = view.byteOffset + m_Info.byteOffset;
        // The last element needs its own bytes, not a full stride: 3 elements of 12 bytes at a
        // stride of 32 take 2 * 32 + 12 = 76 bytes.
        const std::size_t length = Count() ? (Count() - 1) * m_Stride + m_Width * m_ComponentBytes : 0;
        Require(start + length <= buffer.size(), "an accessor runs past its buffer");
        m_Bytes = buffer.data() + start;
    }

    std::size_t Count() const { return m_Info.count; }

    float Number(std::size_t element, int component = 0) const {
        Require(element < Count() && component < m_Width, "an accessor is too short");
        const unsigned char* at = m_Bytes + element * m_Stride + component * m_ComponentBytes;
        switch (m_Info.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(at);
            default: return Read<float>(at);
        }
    }

    /// What the element lacks is 0, and 1 for w.
    Vec4 Vector(std::size_t element) const {
        Vec4 value(0, 0, 0, 1);
        // A matrix has 16 components, of which only the first four fit here.
        for (int i = 0; i < std::min(m_Width, 4); ++i) value[i] = Number(element, i);
        return value;
    }

private:
    // Copies the bytes because the address need not be aligned for `T`. Normalized integers become
    // shares of their type's maximum, so an unsigned byte of 51 reads as 0.2.
    template <class T>
    float Read(const unsigned char* at) const {
        T value;
        std::memcpy(&value, at, sizeof value);
        const bool isShare = std::is_integral_v<T> && m_Info.normalized;
        return static_cast<float>(value) / (isShare ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
    }

    const tinygltf::Accessor& m_Info;
    const unsigned char* m_Bytes = nullptr;
    int m_Width = 0;
    int m_ComponentBytes = 0;
    int m_Stride = 0;
};

// Applies the sRGB curve through a table, which spares a power for each channel of each vertex. An
// input of 0.5 rounds to entry 2048 and gives about 0.735. Zero, negative values and NaN all fail
// the comparison and give 0.
float ToDisplay(float linear) {
    static const auto kTable = [] {
        std::array<float, 4096> table;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const float value = static_cast<float>(i) / (table.size() - 1);
            table[i] = value < 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
        }
        return table;
    }();
    return linear > 0 ? kTable[static_cast<std::size_t>(std::lround(Clamp01(linear) * (kTable.size() - 1)))] : 0;
}

// glTF leaves out properties that have their default value; a short list keeps the rest of
// `fallback`.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) fallback[i] = numbers[i];
    return fallback;
}

// Good for one conversion, since `Convert` moves the model out. The file is held by reference and
// must live as long.
class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : m_File(file) {}

    Model Convert() {
        if (!m_File.scenes.empty()) {
            // A file that names no default scene has -1 here, and its first scene is taken.
            for (int root : m_File.scenes.at(std::max(m_File.defaultScene, 0)).nodes) AddNode(root, std::nullopt);
        }
        // Needs all the nodes in place, because a skin may name joints that come later in the
        // tree. No node is added from here on, so the references to them stay valid.
        for (const auto& [source, index] : m_NodeIndices) AddMesh(m_File.nodes[source], m_Model.nodes[index]);
        for (const tinygltf::Animation& animation : m_File.animations) AddClip(animation);
        return std::move(m_Model);
    }

private:
    // Adds a node before its children, so a parent's index is always lower than theirs.
    void AddNode(int sourceIndex, std::optional<std::size_t> parent) {
        const tinygltf::Node& source = m_File.nodes.at(sourceIndex);
        const std::size_t index = m_Model.nodes.size();
        // Besides shared children this also catches cycles, which would otherwise recurse without
        // end.
        Require(m_NodeIndices.try_emplace(sourceIndex, index).second, "a node has two parents");
        Require(source.matrix.empty(), "a node has a matrix instead of a translation, rotation and scale");

        const Vec4 rotation = VectorOr(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        Model::Node node{.name = source.name,
                         .parent = parent,
                         .position = VectorOr(source.translation, Vec4(0)) * kMirrorPoint,
                         .rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z),
                         .scale = VectorOr(source.scale, Vec4(1))};
        if (source.extras.IsObject()) ReadExtras(source.extras, node);
        // Must precede the children, or they would take the index that has just been noted for
        // this node.
        m_Model.nodes.push_back(std::move(node));
        for (int child : source.children) AddNode(child, index);
    }

    static void ReadExtras(const tinygltf::Value& extras, Model::Node& node) {
        // A missing key gives a null value, which fails these type tests and leaves the node's
        // default.
        if (extras.Get("tag").IsString()) node.tag = extras.Get("tag").Get<std::string>();
        if (extras.Get("layer").IsNumber()) node.layer = extras.Get("layer").GetNumberAsInt();
        if (extras.Get("active").IsBool()) node.active = extras.Get("active").Get<bool>();
        if (extras.Get("active").IsNumber()) node.active = extras.Get("active").GetNumberAsInt() != 0;
    }

    void AddMesh(const tinygltf::Node& source, Model::Node& node) {
        if (source.mesh < 0) return;
        if (source.skin >= 0) {
            // The order of the skin is kept, since vertices and inverse bind matrices refer to
            // joints by their place in it. A joint outside the scene throws.
            for (int joint : m_File.skins.at(source.skin).joints) node.joints.push_back(m_NodeIndices.at(joint));
            Require(node.joints.size() <= Mesh::kMaxJoints, "a skin has too many joints");
        }
        // The skin is part of the key because the mesh data holds its inverse bind matrices. Nodes
        // with the same pair share one mesh, which lets their instances be drawn together.
        MeshPtr& mesh = m_Meshes[{source.mesh, source.skin}];
        if (!mesh) {
            Mesh::Data data;
            if (source.skin >= 0) data.inverseBind = ReadInverseBind(m_File.skins[source.skin]);
            for (const tinygltf::Primitive& primitive : m_File.meshes.at(source.mesh).primitives)
                Append(primitive, data);
            // Fills up for primitives at the end that have no uvs, so that there is again one for
            // each vertex.
            if (!data.uvs.empty()) data.uvs.resize(data.vertices.size());
            mesh = std::make_shared<Mesh>(std::move(data));
        }
        node.mesh = mesh;
    }

    std::vector<Mat4> ReadInverseBind(const tinygltf::Skin& skin) const {
        const Accessor numbers(m_File, skin.inverseBindMatrices);
        std::vector<Mat4> matrices(skin.joints.size());
        for (std::size_t joint = 0; joint < matrices.size(); ++joint) {
            for (int i = 0; i < 16; ++i) {
                // Mirrors both the space led from and the one led to, so a number changes sign
                // when just one of its row and column is z. Number 14, the z of the translation,
                // flips; number 10, on the diagonal, flips twice and stays.
                matrices[joint][i / 4][i % 4] = numbers.Number(joint, i) * kMirrorPoint[i / 4] * kMirrorPoint[i % 4];
            }
        }
        return matrices;
    }

    std::optional<Accessor> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Accessor(m_File, found->second));
    }

    void Append(const tinygltf::Primitive& primitive, Mesh::Data& data) const {
        // Where this primitive's vertices start in the joined mesh; its uvs and indices are placed
        // from here.
        const std::size_t first = data.vertices.size();
        AppendVertices(primitive, data);
        const std::size_t count = data.vertices.size() - first;
        if (const std::optional<Accessor> uvs = Attribute(primitive, "TEXCOORD_0")) {
            // Fills up for earlier primitives without uvs: after 100 such vertices, the first uv
            // here lands at place 100.
            data.uvs.resize(first);
            for (std::size_t i = 0; i < count; ++i) data.uvs.emplace_back(uvs->Vector(i));
        }
        if (!data.inverseBind.empty()) AppendSkin(primitive, count, data);

        const Accessor indices(m_File, primitive.indices);
        data.indices.reserve(data.indices.size() + indices.Count());
        // One or two indices left over at the end make no triangle and are skipped.
        for (std::size_t i = 0; i + 2 < indices.Count(); i += 3) {
            // Mirroring turns triangles inside out, so the last two corners change places: 0, 1, 2
            // is stored as 0, 2, 1, which gives the clockwise fronts that `Mesh` expects.
            for (std::size_t corner : {i, i + 2, i + 1}) {
                const float index = indices.Number(corner);
                Require(index >= 0 && index < count, "a triangle names a vertex that is not there");
                // Indices count from 0 in each primitive; with `first` at 100, index 3 becomes
                // 103. The check before it is against this primitive's vertices alone.
                data.indices.push_back(first + static_cast<std::size_t>(index));
            }
        }
    }

    void AppendVertices(const tinygltf::Primitive& primitive, Mesh::Data& data) const {
        // A primitive without positions throws, which makes the whole file unusable.
        const Accessor positions(m_File, primitive.attributes.at("POSITION"));
        const std::optional<Accessor> normals = Attribute(primitive, "NORMAL");
        const std::optional<Accessor> colors = Attribute(primitive, "COLOR_0");
        // The material's name is all that is used of it; its vertices then glow at full strength.
        const bool glows = primitive.material >= 0 && m_File.materials.at(primitive.material).name == "Glow";
        data.vertices.reserve(data.vertices.size() + positions.Count());
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            MeshVertex& vertex = data.vertices.emplace_back(Vec3(positions.Vector(i) * kMirrorPoint));
            if (normals) vertex.SetNormal(normals->Vector(i) * kMirrorPoint);
            vertex.normal[3] = glows ? MeshVertex::kOne : 0;
            // Without colours the vertex keeps its default, opaque white.
            if (!colors) continue;
            const Vec4 linear = colors->Vector(i);
            // Alpha is no light intensity and stays linear.
            vertex.color = Color{ToDisplay(linear.r), ToDisplay(linear.g), ToDisplay(linear.b), linear.a}.Packed();
        }
    }

    void AppendSkin(const tinygltf::Primitive& primitive, std::size_t count, Mesh::Data& data) const {
        const Accessor joints(m_File, primitive.attributes.at("JOINTS_0"));
        const Accessor weights(m_File, primitive.attributes.at("WEIGHTS_0"));
        for (std::size_t i = 0; i < count; ++i) {
            SkinVertex& vertex = data.skin.emplace_back();
            for (int k = 0; k < 4; ++k) {
                const float joint = joints.Number(i, k);
                // The skin has at most `Mesh::kMaxJoints` joints, so an index that passes also
                // fits in a byte.
                Require(joint >= 0 && joint < data.inverseBind.size(), "a vertex names a joint that is not there");
                vertex.joints[k] = static_cast<std::uint8_t>(joint);
                // Rounds to the nearest step: a weight of 0.5 is stored as 128.
                vertex.weights[k] = static_cast<std::uint8_t>(std::lround(Clamp01(weights.Number(i, k)) * 255));
            }
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        static const std::map<std::string, ClipChannel::Property> kProperties{
            {"translation", ClipChannel::Property::Position},
            {"rotation", ClipChannel::Property::Rotation},
            {"scale", ClipChannel::Property::Scale}};
        AnimationClip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = kProperties.find(channel.target_path);
            // Other targets, such as morph weights, are left out without failing the file.
            if (property == kProperties.end()) continue;
            ClipTrack track = ReadTrack(animation.samplers.at(channel.sampler), property->second);
            // Channels go by the node's name rather than its index, so clips that move nodes of
            // the same name share a channel.
            track.channel = m_Model.clips.ChannelIndex({m_File.nodes.at(channel.target_node).name, property->second});
            // `ReadTrack` refuses a track without keys, so there is a last time to read.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        m_Model.clips.clips.push_back(std::move(clip));
    }

    ClipTrack ReadTrack(const tinygltf::AnimationSampler& sampler, ClipChannel::Property property) const {
        const Accessor times(m_File, sampler.input);
        const Accessor values(m_File, sampler.output);
        // Cubic splines store three values for each key, which the loop below, pairing one value
        // with each time, would misread.
        Require(times.Count() > 0 && sampler.interpolation != "CUBICSPLINE", "a clip is not sampled");
        ClipTrack track{.ease = sampler.interpolation == "STEP" ? ClipTrack::Ease::Step : ClipTrack::Ease::Linear,
                        .isQuaternion = property == ClipChannel::Property::Rotation};
        const bool isScale = property == ClipChannel::Property::Scale;
        const Vec4 mirror = track.isQuaternion ? kMirrorRotation : isScale ? Vec4(1) : kMirrorPoint;
        for (std::size_t i = 0; i < times.Count(); ++i) {
            // If there are fewer values than times, `Number` throws rather than read on.
            track.times.push_back(times.Number(i));
            track.values.push_back(values.Vector(i) * mirror);
        }
        return track;
    }

    const tinygltf::Model& m_File;
    Model m_Model;
    std::map<int, std::size_t> m_NodeIndices;
    std::map<std::pair<int, int>, MeshPtr> m_Meshes;
};

}  // namespace

Model Model::Read(const std::filesystem::path& path) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path)) {
        // Keeps the first line only, so that the fault fits on one line of the log.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return Converter(file).Convert();
}

namespace {

using ModelsByFile = std::map<std::filesystem::path, std::shared_ptr<Model>>;

/// Folders being read on another thread.
std::map<std::string, std::shared_future<ModelsByFile>, std::less<>> prefetched;
/// Ready once the reading asked for last has ended; the next waits for it.
std::shared_future<void> lastPrefetchEnded;
/// What the folders that have been read hold, until it is loaded or forgotten.
ModelsByFile readAhead;
/// What has been loaded, by the resource's file; none for a file that is not a usable model.
std::map<std::filesystem::path, std::shared_ptr<Model>> loaded;

// Runs on other threads, so it works on its own map and leaves the shared ones alone. The path may
// also name a single file.
ModelsByFile ReadFolder(const std::filesystem::path& folder) {
    ModelsByFile models;
    try {
        if (std::filesystem::is_regular_file(folder)) {
            models[folder] = std::make_shared<Model>(Model::Read(folder));
            return models;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".glb") models[entry] = std::make_shared<Model>(Model::Read(entry));
        }
    } catch (const std::exception&) {
        // `Load` reads the rest itself, and reports the fault.
    }
    return models;
}

/// Waits for the reading of the folders that `holds` picks, and keeps what they hold.
template <class Picks>
void TakeReadFolders(Picks holds) {
    // Fetching a result blocks until its reading has ended; only then is the entry dropped.
    std::erase_if(prefetched, [&](const auto& folder) {
        if (!holds(Resources::Path(folder.first))) return false;
        // A shared future gives only constant access, so the map is copied, though not the models
        // it points to. Files already in `readAhead` keep their older model.
        readAhead.merge(ModelsByFile(folder.second.get()));
        return true;
    });
}

std::shared_ptr<Model> TakePrefetched(const std::filesystem::path& file) {
    TakeReadFolders([&](const std::filesystem::path& folder) { return Files::IsInside(file, folder); });
    // Taken out rather than copied, because `loaded` keeps the model from here on.
    return readAhead.contains(file) ? readAhead.extract(file).mapped() : nullptr;
}

}  // namespace

void Model::Prefetch(std::string_view folder, Turn turn) {
    // Holds only until the results are taken; after that the same folder would be read again.
    if (prefetched.contains(folder)) return;
    const std::filesystem::path path = Resources::Folder() / folder;
    if (turn == Turn::AtOnce) {
        // Such a reading neither waits for the queued ones nor holds them up.
        prefetched.emplace(folder, std::async(std::launch::async, ReadFolder, path));
        return;
    }
    auto ended = std::make_shared<std::promise<void>>();
    // The exchange happens on the calling thread, so readings queue in the order of the calls:
    // each takes the end of the one before and leaves its own for the next.
    auto read = [earlier = std::exchange(lastPrefetchEnded, ended->get_future().share()), ended, path]() {
        // The first in the queue has no earlier reading, and waiting on an empty future is not
        // allowed.
        if (earlier.valid()) earlier.wait();
        ModelsByFile models = ReadFolder(path);
        // Signalled once the files are read, so the next reading may start before anyone has
        // collected these models.
        ended->set_value();
        return models;
    };
    prefetched.emplace(folder, std::async(std::launch::async, std::move(read)));
}

bool Model::IsPrefetching(std::string_view folder) {
    return std::ranges::any_of(prefetched, [&](const auto& each) {
        // Waiting for no time only asks for the state. A finished folder counts as done even while
        // its models are still uncollected.
        return Files::IsInside(folder, each.first) &&
               each.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

void Model::AwaitPrefetch(std::string_view folder) {
    for (const auto& [read, models] : prefetched) {
        // Only waits; the models stay in `prefetched` until `Load` or `Forget` takes them.
        if (Files::IsInside(folder, read)) models.wait();
    }
}

void Model::AwaitAllPrefetches() {
    for (const auto& each : prefetched) each.second.wait();
}

void Model::Forget(std::string_view folder) {
    const std::filesystem::path forgotten = Resources::Path(folder);
    TakeReadFolders([&](const std::filesystem::path& read) {
        // Looks both ways: forgetting "A/B" must also collect a reading of "A", or its models
        // would turn up later. What that reading holds outside "A/B" stays in `readAhead`.
        return Files::IsInside(forgotten, read) || Files::IsInside(read, forgotten);
    });
    const auto isInside = [&](const auto& each) { return Files::IsInside(each.first, forgotten); };
    std::erase_if(readAhead, isInside);
    // Also drops remembered failures, so the next `Load` tries those files again. Models that
    // others still hold live on.
    std::erase_if(loaded, isInside);
}

std::shared_ptr<Model> Model::Load(std::string_view path) {
    const std::filesystem::path file = Resources::Path(path);
    // A null entry counts as known too, so an unusable file is read and reported once.
    if (const auto known = loaded.find(file); known != loaded.end()) return known->second;
    // A missing file is not remembered, so it can still be loaded if it appears later.
    if (!Resources::Exists(path)) return nullptr;
    // May block until a prefetch that covers this file has ended, which saves reading it twice.
    std::shared_ptr<Model> model = TakePrefetched(file);
    if (!model) {
        try {
            model = std::make_shared<Model>(Model::Read(file));
        } catch (const std::exception& error) {
            Log::Error("{}: not a usable model: {}", path, error.what());
        }
    }
    return loaded[file] = std::move(model);
}

MeshPtr Model::FindMesh(std::string_view nodeName) const {
    // The first node of that name decides, even if it has no mesh and a later one does.
    const auto node = std::ranges::find(nodes, nodeName, &Node::name);
    return node == nodes.end() ? nullptr : node->mesh;
}
