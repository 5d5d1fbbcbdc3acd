/*
 * Keeps one voice for the clip and a list of voices for one-shots. Play and PlayOneShot first pass
 * CanSound, which lists the source with the device. Advance then drops spent voices and hands the
 * rest their current controls, so field changes reach sounds already playing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Schema.h"

namespace {

/// Beyond this many at once, the oldest gives way.
constexpr std::size_t kMaxOneShots = 24;

}  // namespace

REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (m_Listed) AudioDevice::Current().Remove(*this);
}

void AudioSource::Describe(Schema& schema) {
    FIELD(clip);
    FIELD(loop);
    FIELD(mute);
    FIELD(autoPlay);
    FIELD(volume);
    FIELD(pitch);
    OPERATION(Play);
    OPERATION(Stop);
}

void AudioSource::Play() {
    if (!clip || !CanSound()) return;
    // Worked out before m_Paused is cleared. Only a paused voice that still holds this clip goes
    // on from its place; otherwise emplace starts a new one, so Play on a playing clip restarts
    // it.
    const bool resumes = m_Paused && VoiceHoldsClip();
    m_Paused = false;
    if (!resumes) m_Voice.emplace(clip, Voice::Controls{Gain(), pitch, loop});
}

void AudioSource::Pause() {
    m_Paused = true;
}

void AudioSource::Stop() {
    m_Voice.reset();
    m_OneShots.clear();
    m_Paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !CanSound()) return;
    if (m_OneShots.size() == kMaxOneShots) m_OneShots.erase(m_OneShots.begin());
    volumeScale = std::max(volumeScale, 0.f);
    m_OneShots.push_back({Voice(oneShot, Voice::Controls{Gain() * volumeScale, pitch}), volumeScale, pitch});
}

bool AudioSource::IsPlaying() const {
    if (VoiceHoldsClip() && !m_Paused) return true;
    return std::ranges::any_of(m_OneShots, [](const OneShot& oneShot) { return !oneShot.voice.HasEnded(); });
}

void AudioSource::WhenEnabled() {
    if (autoPlay) Play();
}

void AudioSource::WhenDisabled() {
    Stop();
    if (std::exchange(m_Listed, false)) AudioDevice::Current().Remove(*this);
}

bool AudioSource::CanSound() {
    // Not IsActiveAndEnabled: a neighbour on the same object may play this source before it has been enabled itself.
    if (!IsEnabled() || !Object().IsActiveInScene()) return false;
    if (!std::exchange(m_Listed, true)) AudioDevice::Current().Add(*this);
    return true;
}

void AudioSource::Advance(float seconds, bool suspended) {
    // Waits for IsSpent, not HasEnded, so that the output's tail is not cut off.
    if (m_Voice && (m_Voice->Clip() != clip || m_Voice->IsSpent())) m_Voice.reset();
    if (m_Voice) m_Voice->Advance(seconds, {Gain(), pitch, loop, m_Paused || suspended});

    std::erase_if(m_OneShots, [](const OneShot& oneShot) { return oneShot.voice.IsSpent(); });
    for (OneShot& oneShot : m_OneShots) {
        // The scale is kept apart from the gain so that mute and volume still act on a running
        // one-shot: volume 0.5 with scale 0.8 gives 0.4. m_Paused has no say here.
        oneShot.voice.Advance(seconds, {Gain() * oneShot.volumeScale, oneShot.pitch, false, suspended});
    }
}

float AudioSource::Gain() const {
    return mute ? 0 : Clamp01(volume);
}

bool AudioSource::VoiceHoldsClip() const {
    return m_Voice && m_Voice->Clip() == clip && !m_Voice->HasEnded();
}
