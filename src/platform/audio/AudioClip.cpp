#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/SoundFile.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    static std::map<std::filesystem::path, std::shared_ptr<AudioClip>> loaded;
    const std::filesystem::path file = Resources::Path(path);
    std::shared_ptr<AudioClip>& clip = loaded[file];
    if (clip) return clip;

    const SoundFile sound(file);
    if (sound.IsOpen()) {
        clip = std::make_shared<AudioClip>(file, static_cast<float>(sound.Frames()) / sound.FramesPerSecond());
    } else {
        Log::Error("{} is missing or is no mono or stereo sound", path);
    }
    return clip;
}
