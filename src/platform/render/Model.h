#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipSet.h"
#include "platform/render/Mesh.h"

/// The content of a .glb resource, converted to the game's space.
struct Model {
    struct Node {
        std::string name;
        /// Indices into the model's nodes.
        std::optional<std::size_t> parent;
        std::vector<std::size_t> joints;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        MeshPtr mesh;
        std::string tag;
        std::optional<int> layer;
        bool active = true;
    };

    /// Loaded once; none when the file is missing, or malformed, which is logged.
    static std::shared_ptr<Model> Load(std::string_view path);

    /// How a reading ahead goes beside the others.
    enum class Turn {
        /// At once, beside any other: for a start that waits on all.
        AtOnce,
        /// Once the reading asked for in turn before it has ended, so that reading ahead during play needs little
        /// memory of its own.
        InTurn,
    };
    /// Starts reading every model below a resource folder, or one model, on another thread, for `Load` to pick up.
    static void Prefetch(std::string_view folder, Turn turn = Turn::AtOnce);
    /// Reads a .glb file as `Load` does, on any thread; throws what is wrong with it.
    static Model Read(const std::filesystem::path& file);
    /// Whether a folder that holds this one, or this model, is still being read.
    static bool IsPrefetching(std::string_view folder);
    /// Waits until no folder that holds this one, nor this model, is being read.
    static void AwaitPrefetch(std::string_view folder);
    /// Waits until nothing is being read: for the program's end, which must not leave a reader running.
    static void AwaitAllPrefetches();
    /// Lets go of the models below a folder, read ahead or loaded: what still uses one keeps it, and `Load` reads the
    /// file again. A folder that is being read is waited for.
    static void Forget(std::string_view folder);

    MeshPtr FindMesh(std::string_view nodeName) const;

    /// Parents come before their children.
    std::vector<Node> nodes;
    ClipSet clips;
};
