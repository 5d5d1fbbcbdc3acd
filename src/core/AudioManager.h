#pragma once

#include <array>
#include <memory>

#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;

/// The game's sound channels and the player's two mute switches. Its object carries two audio sources, for one-shots
/// and for the rising coin sound; music plays on the main camera's source. Every clip argument may be none.
class AudioManager : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr int MAX_AUDIO_SOURCES = 10;
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.8f;  ///< Seconds.
    static constexpr int InitialPitch = 1;
    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    static constexpr const char* SOUND_MUTED = "SoundMuted";

    static inline Ref<AudioManager> Manager;
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    /// The source of the music and the ambience, if there is one.
    static AudioSource* CameraSource();
    /// The pitch of a step: 1 for the first, and a semitone more for each further one.
    static float GetSoundTone(int step);

    // The effect pool. While all its sources are busy, a further sound is dropped.
    void PlaySound(const Clip& clip);
    /// Holds a source until StopSound(); a clip that is already there starts again.
    void PlaySoundLooping(const Clip& clip);
    void StopSound(const Clip& clip);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    void PauseSound(const Clip& clip);
    void ResumeSound(const Clip& clip);

    // One-shots overlap freely and are never paused.
    void PlaySoundOneShot(const Clip& clip);
    /// A semitone above the one before, when it follows quickly.
    void PlaySoundWithIncreasingPitch(const Clip& clip);

    // The switches, which are stored.
    void MuteMusic(bool muted);
    void MuteSFX(bool muted);
    void UnMuteMusic() { MuteMusic(false); }
    void UnMuteSFX() { MuteSFX(false); }

    /// Silences everything without touching the switches, until RestoreSound().
    void PauseSoundForVideo();
    void RestoreSound();

private:
    struct Channel {
        Ref<AudioSource> source;
        bool paused = false;

        bool IsFree() const;
        void Start(const Clip& clip, bool loop);
        void Stop();
        void Pause();
        void Resume();
    };

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    Channel* FreeChannel();
    void ForChannelsOf(const Clip& clip, void (Channel::*act)());
    void SetEffectVolume(float volume);

    Ref<AudioSource> m_AudioSource;
    Ref<AudioSource> m_PitchAudioSource;
    std::array<Channel, MAX_AUDIO_SOURCES> m_AudioSourcePool;
    double timeSinceLastPitchIncrease = -TIME_BEFORE_PITCH_RESET * 2;  ///< Game time of the last coin.
    int pitchCount = InitialPitch;
};
