/*
 * Owns the OpenAL output, which is a real device, a loopback device that renders into memory for
 * recording, or none at all. Each poll moves the registered sources on and, while recording,
 * renders the sound of the time that has passed. It also keeps decoded buffers for whole clips and
 * a ring of the clips started last.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cassert>
#include <cstdlib>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/Voice.h"
#include "platform/base/Log.h"

namespace {

constexpr std::size_t kClipsRemembered = 2000;

AudioDevice* current = nullptr;

/// ALSA's error handler, in the form that it calls.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Where no device answers, OpenAL and ALSA print errors of their own as they look for one, which the game's warning
/// says better in one line. An OpenAL log level that whoever starts the game sets holds.
void QuietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
}

}  // namespace

/// An open OpenAL device with its context made current.
class AudioDevice::Output {
public:
    /// Takes the device over. None when there is no device or it does not work.
    static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // Attributes are pairs ended by a 0, which is added here; callers pass theirs without it.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        auto output = std::make_unique<Output>();
        // Handed over before anything can fail, so that an early return closes the device through
        // the destructor.
        output->device = device;
        output->m_Context = alcCreateContext(device, attributes.data());
        if (!output->m_Context || !alcMakeContextCurrent(output->m_Context)) return nullptr;
        return output;
    }

    ~Output() {
        // OpenAL wants a context released before it is destroyed, and destroyed before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        if (m_Context) alcDestroyContext(m_Context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;

private:
    ALCcontext* m_Context = nullptr;
};

AudioDevice::AudioDevice(bool sound) {
    current = this;
    m_StartedClips.reserve(kClipsRemembered);
    if (!sound) return;
    // This has to come before the device is opened, as OpenAL reads its log level when it starts
    // up.
    QuietSoundLibraries();
    m_Output = Output::Open(alcOpenDevice(nullptr), {});
    if (!m_Output) Log::Warning("There is no sound device; the game runs silently");
}

AudioDevice::~AudioDevice() {
    // The members, and with them the output, are destroyed only after this body, so the context is
    // still there for deleting buffers.
    for (const auto& [file, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    current = nullptr;
}

AudioDevice& AudioDevice::Current() {
    assert(current && "sounds need a DeviceServices, made before and destroyed after the scene");
    return *current;
}

void AudioDevice::Poll(float realSeconds, bool suspended) {
    for (AudioSource* source : m_Sources) source->Advance(realSeconds, suspended);
    if (!m_Recording) return;

    m_FramesOwed += static_cast<double>(realSeconds) * kFramesPerSecond;
    const int frames = static_cast<int>(m_FramesOwed);
    // The fraction is carried over, or the recording would slowly fall behind: of 800.4 frames
    // owed, 800 are rendered now and 0.4 wait for the next poll.
    m_FramesOwed -= frames;
    const std::size_t start = m_Mix.size();
    // Two samples a frame, left and right.
    m_Mix.resize(start + 2 * frames);
    if (frames > 0) alcRenderSamplesSOFT(m_Output->device, m_Mix.data() + start, frames);
}

bool AudioDevice::StartRecording() {
    // A real device is not replaced, so recording can begin only while there is no output. A
    // repeated call while recording returns true.
    if (m_Output) return m_Recording;
    m_Output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                             ALC_FREQUENCY, kFramesPerSecond});
    m_Recording = HasOutput();
    return m_Recording;
}

std::vector<float> AudioDevice::TakeRecording() {
    return std::exchange(m_Mix, {});
}

std::vector<std::string_view> AudioDevice::StartedClips() const {
    std::vector<std::string_view> started;
    for (std::size_t i = 0; i < m_StartedClips.size(); ++i) {
        // Until the ring is full the oldest entry is at 0. In a full ring of 2000 whose oldest is
        // at 3, the walk starts at 3 and reaches index 0 after 1997 steps. The names belong to the
        // clips, so the views last only while those exist.
        started.emplace_back(m_StartedClips[(m_OldestStart + i) % m_StartedClips.size()]->Name());
    }
    return started;
}

void AudioDevice::NoteStarted(const std::shared_ptr<AudioClip>& clip) {
    if (m_StartedClips.size() < kClipsRemembered) return m_StartedClips.push_back(clip);
    m_StartedClips[m_OldestStart] = clip;
    m_OldestStart = (m_OldestStart + 1) % kClipsRemembered;
}

unsigned AudioDevice::WholeClipBuffer(const AudioClip& clip) {
    // The first request for a file decodes all of it; later ones get the same buffer, which is
    // kept until the device is destroyed.
    const auto [entry, isNew] = m_Buffers.try_emplace(clip.File());
    if (isNew) {
        SoundFile sound(clip.File());
        alGenBuffers(1, &entry->second);
        FillBuffer(entry->second, sound, sound.Frames());
    }
    return entry->second;
}
