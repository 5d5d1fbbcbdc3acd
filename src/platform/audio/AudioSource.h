#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

/// Plays sounds, the same in both ears wherever its object is. Whether it is playing follows the clock, with or without
/// a sound device. Switching it or its object off stops it. A change of a field is heard from the next frame on.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    void Describe(Schema& schema) override;

    /// Starts the clip from its beginning, or continues it when it was paused.
    void Play();
    /// The clip only; one-shots play out.
    void Pause();
    /// The one-shots too.
    void Stop();
    /// Plays over whatever else is playing, at the pitch that the source has now.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    /// The clip or a one-shot. A paused source is not playing.
    bool IsPlaying() const;

    /// Changing it stops the one that was playing.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool autoPlay = false;  ///< Plays whenever it is switched on.
    float volume = 1;       ///< 0 to 1.
    float pitch = 1;        ///< 2 is an octave up and twice as fast.

private:
    friend class AudioDevice;

    // Each holds its voice by value.
    struct OneShot {
        Voice voice;
        float volumeScale;
        float pitch;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds, bool suspended);
    /// Whether it is switched on; if so, has the device move it on from now.
    bool CanSound();
    float Gain() const;
    bool VoiceHoldsClip() const;

    std::optional<Voice> m_Voice;
    std::vector<OneShot> m_OneShots;
    bool m_Paused = false;
    bool m_Listed = false;  ///< The device is moving it on.
};
