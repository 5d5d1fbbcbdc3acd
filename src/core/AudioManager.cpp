/*
 * Plays effects on a pool of ten sources and one-shots on two more, and sets the volume of the
 * music on the main camera. WhenCreated() must run first, because the channels are used without a
 * check for a source. It also reads the stored mute switches, which BeforeFirstFrame() then
 * applies to the music as well. Muting works through volume, so a muted sound keeps running and
 * keeps its channel.
 */
#include "core/AudioManager.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/GameLinks.h"
#include "core/PlayerData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(AudioManager);

namespace {

// Fourteen semitones above the first step, a pitch of about 2.24.
constexpr int kHighestPitchStep = 15;

void SetMusicVolume(float volume) {
    if (AudioSource* music = AudioManager::CameraSource()) music->volume = volume;
}

}  // namespace

bool AudioManager::Channel::IsFree() const {
    // A paused channel counts as taken, so that its clip is still there for Resume().
    return source && !paused && !source->IsPlaying();
}

void AudioManager::Channel::Start(const Clip& clip, bool loop) {
    source->Stop();
    source->clip = clip;
    source->loop = loop;
    source->Play();
    paused = false;
}

// The clip stays on the source, so a later PlaySoundLooping() of the same clip finds this channel
// again.
void AudioManager::Channel::Stop() {
    source->Stop();
    source->loop = false;
    paused = false;
}

void AudioManager::Channel::Pause() {
    // Only a sounding channel is marked as paused. Otherwise Resume() would play a finished effect
    // a second time.
    if (!source->IsPlaying()) return;
    source->Pause();
    paused = true;
}

void AudioManager::Channel::Resume() {
    // Taking the flag away as it is read makes a second Resume() do nothing.
    if (std::exchange(paused, false)) source->Play();
}

AudioSource* AudioManager::CameraSource() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Object().Get<AudioSource>() : nullptr;
}

float AudioManager::GetSoundTone(int step) {
    // Step 1 gives 2^0 = 1, and step 13 gives 2^(12/12) = 2, an octave higher.
    return std::exp2(static_cast<float>(step - InitialPitch) / 12);
}

// The channels are ready from here on, because other components make sounds before this one's first frame.
void AudioManager::WhenCreated() {
    Manager = this;
    // Collected before the pool adds its sources, which must not count towards the two. The order
    // matters: the first is for plain one-shots, the second for the rising pitch.
    const std::vector<AudioSource*> sources = Object().GetAllInChildren<AudioSource>();
    if (sources.size() < 2) throw std::runtime_error("AudioManager needs two audio sources");
    m_AudioSource = sources[0];
    m_PitchAudioSource = sources[1];
    for (Channel& channel : m_AudioSourcePool) channel.source = &Object().Add<AudioSource>();

    MusicMuted = PlayerData::GetBoolSecure(MUSIC_MUTED);
    SFXMuted = PlayerData::GetBoolSecure(SOUND_MUTED);
    SetEffectVolume(SFXMuted ? 0 : 1);
}

void AudioManager::BeforeFirstFrame() {
    // Applied before the ambience starts, so with the music off it begins at volume 0.
    RestoreSound();
    GameAudioController::PlayAmbientStreet();
}

AudioManager::Channel* AudioManager::FreeChannel() {
    const auto free = std::ranges::find_if(m_AudioSourcePool, &Channel::IsFree);
    return free == m_AudioSourcePool.end() ? nullptr : &*free;
}

void AudioManager::PlaySound(const Clip& clip) {
    if (!clip) return;
    if (Channel* channel = FreeChannel()) channel->Start(clip, false);
    m_AudioSource->pitch = 1;
}

void AudioManager::PlaySoundLooping(const Clip& clip) {
    if (!clip) return;
    m_AudioSource->pitch = 1;
    for (Channel& channel : m_AudioSourcePool) {
        // Reusing the channel keeps repeated calls from filling the pool with copies of one loop.
        // It also takes over a channel where the clip was paused, stopped or playing once.
        if (channel.source->clip == clip) return channel.Start(clip, true);
    }
    if (Channel* channel = FreeChannel()) channel->Start(clip, true);
}

void AudioManager::ForChannelsOf(const Clip& clip, void (Channel::*act)()) {
    for (Channel& channel : m_AudioSourcePool) {
        // Goes on after a match, since PlaySound() may have put the same clip on several channels.
        // An empty clip is left out because it would match the channels that hold none.
        if (clip && channel.source->clip == clip) (channel.*act)();
    }
}

void AudioManager::StopSound(const Clip& clip) {
    ForChannelsOf(clip, &Channel::Stop);
}

void AudioManager::PauseSound(const Clip& clip) {
    ForChannelsOf(clip, &Channel::Pause);
}

void AudioManager::ResumeSound(const Clip& clip) {
    ForChannelsOf(clip, &Channel::Resume);
}

void AudioManager::StopAll() {
    std::ranges::for_each(m_AudioSourcePool, &Channel::Stop);
    // The ride state has to be forgotten too, or PlayRiding() would take the stopped loop for one
    // still playing and not start it again.
    if (GameAudioController::Instance) GameAudioController::Instance->ResetSounds();
}

void AudioManager::PauseAll() {
    std::ranges::for_each(m_AudioSourcePool, &Channel::Pause);
}

void AudioManager::ResumeAll() {
    std::ranges::for_each(m_AudioSourcePool, &Channel::Resume);
}

void AudioManager::PlaySoundOneShot(const Clip& clip) {
    if (!clip) return;
    m_AudioSource->pitch = 1;
    m_AudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::PlaySoundWithIncreasingPitch(const Clip& clip) {
    if (!clip) return;
    // Measured from the previous sound, not from the first of the row: coins at 0, 0.5 and 1.0 s
    // get steps 1, 2 and 3, and one at 2.0 s is back at 1.
    const bool followsQuickly = Clock::PreciseGameTime() - timeSinceLastPitchIncrease <= TIME_BEFORE_PITCH_RESET;
    pitchCount = followsQuickly ? std::min(pitchCount + 1, kHighestPitchStep) : InitialPitch;
    timeSinceLastPitchIncrease = Clock::PreciseGameTime();
    m_PitchAudioSource->pitch = GetSoundTone(pitchCount);
    m_PitchAudioSource->PlayOneShot(clip, GameData::OptionSoundVolume);
}

void AudioManager::MuteMusic(bool muted) {
    MusicMuted = muted;
    SetMusicVolume(muted ? 0 : 1);
    PlayerData::SetBoolSecure(MUSIC_MUTED, muted);
}

void AudioManager::MuteSFX(bool muted) {
    SFXMuted = muted;
    SetEffectVolume(muted ? 0 : 1);
    // Obstacles play their idle loops on sources of their own, which the effect volume does not
    // reach.
    if (muted) GameLinks::MuteObstacles();
    PlayerData::SetBoolSecure(SOUND_MUTED, muted);
}

void AudioManager::PauseSoundForVideo() {
    // Sets the volumes directly, because MuteMusic() and MuteSFX() would store the silence as the
    // player's choice.
    SetMusicVolume(0);
    SetEffectVolume(0);
}

void AudioManager::RestoreSound() {
    // Giving the switches their own values changes only the volumes, so what the player has muted
    // stays at 0.
    MuteMusic(MusicMuted);
    MuteSFX(SFXMuted);
}

void AudioManager::SetEffectVolume(float volume) {
    for (const Channel& channel : m_AudioSourcePool) channel.source->volume = volume;
    m_AudioSource->volume = volume;
    m_PitchAudioSource->volume = volume;
}
