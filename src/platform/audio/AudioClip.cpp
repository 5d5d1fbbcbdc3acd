/*
 * Finds a sound's length, from what was read ahead or else by opening the file, and keeps one
 * shared clip for each resolved path. A length of 88200 frames at 44100 a second makes 2 seconds.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/SoundFile.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scenefile/ReadAhead.h"

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    static std::map<std::filesystem::path, std::shared_ptr<AudioClip>> loaded;
    const std::filesystem::path file = Resources::Path(path);
    // A reference into the map, so assigning to it below fills the cache. After a failure the
    // entry stays null, and the next request tries again.
    std::shared_ptr<AudioClip>& clip = loaded[file];
    if (clip) return clip;

    std::optional<ReadAhead::SoundLength> length = ReadAhead::TakeSound(path);
    if (!length) {
        // Opening a compressed sound readies its whole decoder, which takes far longer than its length needs.
        const SoundFile sound(file);
        if (sound.IsOpen()) length = {sound.Frames(), sound.FramesPerSecond()};
    }
    if (length) {
        clip = std::make_shared<AudioClip>(file, static_cast<float>(length->frames) / length->framesPerSecond);
    } else {
        Log::Error("{} is missing or is no mono or stereo sound", path);
    }
    return clip;
}
