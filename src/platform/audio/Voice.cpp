/*
 * Moves one playing of a clip on by the clock and has an OpenAL source follow it. Advance creates
 * the Channel once there is an output, passes it the controls, then adds the seconds times pitch
 * to m_Position; that position is never read back from OpenAL. A short clip plays from the
 * device's shared buffer, a longer one from a queue that Follow refills, so it needs regular calls
 * to go on sounding.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace {

/// Longer clips are decoded as they play, so that starting one never stalls a frame.
constexpr float kLongestWholeClipSeconds = 1.5f;
constexpr int kStreamFramesPerBuffer = 4096;
/// About two seconds ahead, which carries the music over a scene load.
constexpr std::size_t kStreamBuffers = 24;
// Spreads the decoding: an empty queue of 24 buffers takes 12 calls to fill.
constexpr int kStreamBuffersPerFrame = 2;
// Keeps the position moving at a pitch of zero or below, so that such a voice still ends.
constexpr float kLowestPitch = 0.01f;

}  // namespace

bool FillBuffer(unsigned buffer, SoundFile& sound, std::int64_t frames) {
    const std::vector<float> samples = sound.Read(frames);
    if (samples.empty()) return false;
    alBufferData(buffer, sound.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), sound.FramesPerSecond());
    return true;
}

/// An OpenAL source, playing either a shared buffer or a queue of its own.
class Voice::Channel {
public:
    Channel(const AudioClip& clip, double startSeconds) {
        alGenSources(1, &m_Source);
        alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (clip.Length() <= kLongestWholeClipSeconds) {
            alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(AudioDevice::Current().WholeClipBuffer(clip)));
            alSourcef(m_Source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
            return;
        }
        m_Stream.emplace(clip.File());
        if (startSeconds > 0) m_Stream->Seek(startSeconds);
        m_Buffers.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, m_Buffers.data());
        m_FreeBuffers = m_Buffers;
    }

    ~Channel() {
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        // A shared whole-clip buffer is not in m_Buffers and so outlives the channel.
        alDeleteSources(1, &m_Source);
        alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    }

    void Follow(const Controls& controls) {
        alSourcef(m_Source, AL_GAIN, controls.gain);
        alSourcef(m_Source, AL_PITCH, std::max(controls.pitch, kLowestPitch));
        if (controls.held) {
            if (IsSounding()) alSourcePause(m_Source);
            return;
        }
        m_Stream ? Feed(controls.loop) : alSourcei(m_Source, AL_LOOPING, controls.loop);
        // A stream that has stopped with samples in its queue had run dry; a whole clip that has stopped is over.
        const ALint state = Query(AL_SOURCE_STATE);
        const bool hasMore = m_Stream ? Query(AL_BUFFERS_QUEUED) > 0 : state != AL_STOPPED;
        if (state != AL_PLAYING && hasMore) alSourcePlay(m_Source);
    }

    bool IsSounding() const { return Query(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Source, property, &value);
        return value;
    }

    void Feed(bool loop) {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(m_Source, 1, &m_FreeBuffers.emplace_back());
        }
        for (int i = 0; i < kStreamBuffersPerFrame && !m_FreeBuffers.empty(); ++i) {
            // On failure the buffer stays in the free list for a later call.
            if (!DecodeInto(m_FreeBuffers.back(), loop)) return;
            alSourceQueueBuffers(m_Source, 1, &m_FreeBuffers.back());
            m_FreeBuffers.pop_back();
        }
    }

    // A looping stream rewinds while earlier buffers are still queued, which leaves no gap at the
    // seam. It tries only once more, so a sound without samples cannot spin here.
    bool DecodeInto(ALuint buffer, bool loop) {
        if (FillBuffer(buffer, *m_Stream, kStreamFramesPerBuffer)) return true;
        if (!loop) return false;
        m_Stream->Seek(0);
        return FillBuffer(buffer, *m_Stream, kStreamFramesPerBuffer);
    }

    ALuint m_Source = 0;
    std::optional<SoundFile> m_Stream;
    std::vector<ALuint> m_Buffers;
    std::vector<ALuint> m_FreeBuffers;
};

Voice::Voice(std::shared_ptr<AudioClip> clip, const Controls& controls) : m_Clip(std::move(clip)) {
    AudioDevice::Current().NoteStarted(m_Clip);
    // Zero seconds start the sound at once without moving the position.
    Advance(0, controls);
}

// Defaulted here because unique_ptr needs the complete Channel to delete it.
Voice::Voice(Voice&& other) noexcept = default;
Voice& Voice::operator=(Voice&& other) noexcept = default;
Voice::~Voice() = default;

void Voice::Advance(float seconds, const Controls& controls) {
    // When an output turns up midway, the channel joins at m_Position instead of the clip's
    // beginning.
    if (!m_Channel && !HasEnded() && AudioDevice::Current().HasOutput()) {
        m_Channel = std::make_unique<Channel>(*m_Clip, m_Position);
    }
    if (m_Channel) m_Channel->Follow(controls);
    if (controls.held || HasEnded()) return;
    m_Position += seconds * std::max(controls.pitch, kLowestPitch);
    // With a 2 s clip, 2.05 wraps to 0.05, so a looping voice does not end. A length of zero has
    // already returned above as ended.
    if (controls.loop) m_Position = std::fmod(m_Position, m_Clip->Length());
}

bool Voice::HasEnded() const {
    return m_Position >= m_Clip->Length();
}

bool Voice::IsSpent() const {
    return HasEnded() && !(m_Channel && m_Channel->IsSounding());
}
