#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/JsonNode.h"

struct SceneNode;

/// Reads and parses, on a thread of its own, the files that a scene still to come will need, while the scene that
/// started it waits behind its loading screen: loading the next scene is then mostly building. A scene asks for it
/// with the folders of its `readAhead` attribute.
///
/// Each loader takes what was read ahead of a file once, and gets exactly what it would have read itself; one that is
/// not ready yet, was not read ahead, failed or has changed on disk since is none, and the loader reads it as before.
namespace ReadAhead {

struct SoundLength {
    std::int64_t frames = 0;
    int framesPerSecond = 1;
};

/// The scene files, JSON files and the lengths of the sounds under those folders of the resources; models are read
/// ahead by `Model::Prefetch`. Whatever an earlier start read and nobody took is dropped.
void Start(const std::vector<std::string_view>& folders);

/// Waits until everything has been read.
void Finish();

std::shared_ptr<const SceneNode> TakeSceneFile(std::string_view path);
std::optional<JsonNode> TakeJson(std::string_view path);
std::optional<SoundLength> TakeSound(std::string_view path);

/// Called as each scene is entered: the one that started the reading keeps it, and the next one has its first frame to
/// take what it needs.
void SceneEntered();
/// Called as each frame ends, before a scene is entered: drops the reading once the scene after the one that started
/// it has had its first frame.
void FrameEnded();
/// Ends the thread and drops what was not taken.
void Stop();

}  // namespace ReadAhead
