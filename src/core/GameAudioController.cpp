/*
 * Looks up clips on the one instance and hands them to AudioManager, which owns the channels. The
 * static functions can be called from anywhere, since Play(), Loop() and Stop() do nothing unless
 * both objects exist. Riding is a small state machine: PlayRiding() compares the wanted state with
 * the current one, ends the old loops and starts the new one. Music and ambience go past the pool,
 * straight to the camera's source.
 */
#include "core/GameAudioController.h"

#include "core/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "platform/math/RandomChoice.h"
#include "platform/scene/Schema.h"
#include "run/player/PlayerState.h"

REGISTER_COMPONENT(GameAudioController);

namespace {

/// Outside the scene "main" there is nothing to play sounds on.
bool CanPlay() {
    return GameAudioController::Instance && AudioManager::Manager;
}

// Death is tested first, so it silences the ride on the ground and in the air alike. After that
// the ground decides: grinding counts only on it and flying only off it.
GameAudioController::RideState RideStateOf(bool onGround, PlayerState state) {
    using Ride = GameAudioController::RideState;
    if (state == PlayerState::Dead || state == PlayerState::DeathRocket) return Ride::NONE;
    if (onGround) return state == PlayerState::Grinding ? Ride::GRINDING : Ride::NORMAL;
    return state == PlayerState::Flying ? Ride::FLYING : Ride::INAIR;
}

}  // namespace

// Names the clips and the two video operations for the schema. CurrentGrind and the ride state are
// left out, as they are worked out during the run.
void GameAudioController::Describe(Schema& schema) {
    FIELD(MainMusic);
    FIELD(AmbientNoise);
    FIELD(MenuForward);
    FIELD(MenuBack);
    FIELD(MenuBongoTry);
    FIELD(FacebookOpen);
    FIELD(ShopUpgrade);
    FIELD(MenuAchievement);
    FIELD(MenuMultiplierPower);
    FIELD(Countdown);
    FIELD(CountdownGo);
    FIELD(ScoreTally);
    FIELD(ScoreTallyEnd);
    FIELD(StandardUIClick);
    FIELD(UIUnlock);
    FIELD(BackUIClick);
    FIELD(HighScore);
    FIELD(HighScoreSting);
    FIELD(Star);
    FIELD(GameOverTimer);
    FIELD(ChestOpening);
    FIELD(CardFlip);
    FIELD(SpellPoof);
    FIELD(Whoosh);
    FIELD(FlipPop);
    FIELD(gemReward1);
    FIELD(gemReward2);
    FIELD(gemReward3);
    FIELD(AdCoin);
    FIELD(RideNormal);
    FIELD(RideFreewheel);
    FIELD(RidePower);
    FIELD(Flying);
    FIELD(WoodRamp);
    FIELD(WaterSplash);
    FIELD(MegaRamp);
    FIELD(GliderOpen);
    FIELD(GliderClose);
    FIELD(HelicopterRope);
    FIELD(HelmetLost);
    FIELD(SmashThroughBoostSFX);
    FIELD(SmashThroughExplosionSFX);
    FIELD(JetpackSFX);
    FIELD(BeatChaseScoreSFX);
    FIELD(PickupChestCard);
    FIELD(CarSkid);
    FIELD(MagnetOn);
    FIELD(MagnetOff);
    FIELD(PowerupPickup);
    FIELD(PickupLetter);
    FIELD(DeathRocketStart);
    FIELD(HelmetEquip);
    FIELD(DeathRocketHitGround);
    FIELD(MoneyChings);
    FIELD(Jumps);
    FIELD(Slides);
    FIELD(Lands);
    FIELD(SkidLands);
    FIELD(Dodges);
    FIELD(Grinds);
    FIELD(BusHits);
    FIELD(DefaultHits);
    FIELD(SignHits);
    FIELD(WoodHits);
    FIELD(MaleMegaRamps);
    FIELD(FemaleMegaRamps);
    FIELD(Springs);
    FIELD(BusMovings);
    FIELD(BusStationarys);
    FIELD(EnemyHits);
    OPERATION(MuteForVideo);
    OPERATION(ResumeFromVideo);
}

// Takes a pointer to the member rather than the clip, so that the instance is touched only after
// CanPlay() has found it.
void GameAudioController::Play(Clip GameAudioController::*sound) {
    if (CanPlay()) AudioManager::Manager->PlaySound(*Instance.*sound);
}

void GameAudioController::Play(Clips GameAudioController::*variants) {
    // An empty list yields a null clip, which PlaySound() ignores.
    if (CanPlay()) AudioManager::Manager->PlaySound(AnyOr(*Instance.*variants, nullptr));
}

void GameAudioController::Loop(Clip GameAudioController::*sound) {
    if (CanPlay()) AudioManager::Manager->PlaySoundLooping(*Instance.*sound);
}

void GameAudioController::Stop(Clip GameAudioController::*sound) {
    if (CanPlay()) AudioManager::Manager->StopSound(*Instance.*sound);
}

void GameAudioController::PlayCoin(bool raisePitch) {
    // The list must hold something, because front() is read next. Coins use only its first clip
    // instead of drawing one, so that a row of them differs in pitch alone.
    if (!CanPlay() || Instance->MoneyChings.empty()) return;
    const Clip& coin = Instance->MoneyChings.front();
    // The rising sound is a one-shot that overlaps freely. The plain one needs a pool channel and
    // is dropped when none is free.
    if (raisePitch) {
        AudioManager::Manager->PlaySoundWithIncreasingPitch(coin);
    } else {
        AudioManager::Manager->PlaySound(coin);
    }
    Instance->timeSinceLastCoinIncrease = Clock::GameTime();
}

void GameAudioController::PlayLand(float timeInAir) {
    Play(timeInAir >= TIME_BEFORE_SKID ? &GameAudioController::SkidLands : &GameAudioController::Lands);
}

void GameAudioController::PlayObstacleHit(ObstacleHitSound hitSound) {
    switch (hitSound) {
        case ObstacleHitSound::DEFAULT: return PlayHitDefault();
        case ObstacleHitSound::HIT_BUS: return PlayHitBus();
        case ObstacleHitSound::HIT_WOOD: return PlayHitWood();
        case ObstacleHitSound::HIT_SIGN: return PlayHitSign();
    }
}

GameAudioController::Clip GameAudioController::GetIdleSound(ObstacleIdleSound idleSound) {
    // Asks only for the instance, not for CanPlay(), because the caller plays the clip on its own
    // source.
    if (!Instance || idleSound == ObstacleIdleSound::DEFAULT) return nullptr;
    // Whatever is neither DEFAULT nor BUS_MOVING gets a clip of the stationary bus.
    return AnyOr(idleSound == ObstacleIdleSound::BUS_MOVING ? Instance->BusMovings : Instance->BusStationarys, nullptr);
}

void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    const RideState ride = RideStateOf(onGround, state);
    // An unchanged state returns at once, so repeated calls do not restart the loop. NONE goes on
    // regardless, since a loop begun by PlayGrind() alone leaves the state at NONE and still has
    // to be ended.
    if (!CanPlay() || (ride == Instance->m_CurrentRideState && ride != RideState::NONE)) return;
    Instance->ResetSounds();
    // Stored after ResetSounds(), which sets the state to NONE. In the other order each call would
    // look like a change and restart the loop.
    Instance->m_CurrentRideState = ride;
    // The ground and the air have no loop here; entering them only ends the one before.
    if (ride == RideState::GRINDING) PlayGrind();
    if (ride == RideState::FLYING) Loop(&GameAudioController::Flying);
}

void GameAudioController::PlayGrind() {
    if (!CanPlay()) return;
    // The drawn variant is remembered because StopSound() finds channels by clip. An earlier grind
    // has to be stopped before this, as its clip is forgotten here.
    Instance->CurrentGrind = AnyOr(Instance->Grinds, nullptr);
    Loop(&GameAudioController::CurrentGrind);
}

void GameAudioController::ResetSounds() {
    m_CurrentRideState = RideState::NONE;
    // Clips that are empty or not playing do no harm in this list. A manager must exist:
    // PlayRiding() checks for it, and StopAll() runs on it.
    for (const Clip& loop : {RideFreewheel, RideNormal, RidePower, Flying, WoodRamp, CurrentGrind}) {
        AudioManager::Manager->StopSound(loop);
    }
}

void GameAudioController::StartMusic(const Clip& clip) {
    AudioSource* music = AudioManager::CameraSource();
    if (!music) return;
    // Replaces whatever the source held. Volume and mute are left alone, so the new clip stays
    // silent if the old one was.
    music->clip = clip;
    music->loop = true;
    music->Play();
}

void GameAudioController::PlayMainMusic() {
    const AudioSource* music = AudioManager::CameraSource();
    // Judged by the clip alone. After the ambience the source holds another clip, so the music
    // starts from its beginning.
    if (music && Instance && music->clip != Instance->MainMusic) StartMusic(Instance->MainMusic);
}

void GameAudioController::PlayAmbientStreet() {
    if (Instance) StartMusic(Instance->AmbientNoise);
}

void GameAudioController::PauseMusic() {
    // Uses the mute flag and not the volume, so a fade or the player's switch can change the
    // volume meanwhile without ending the pause.
    if (AudioSource* music = AudioManager::CameraSource()) music->mute = true;
}

void GameAudioController::ResumeMusic() {
    if (AudioSource* music = AudioManager::CameraSource()) music->mute = false;
}

void GameAudioController::SetVolume(float volume) {
    AudioSource* music = AudioManager::CameraSource();
    // Without this test a fade would make music audible that the player has turned off.
    if (music && !AudioManager::MusicMuted) music->volume = volume;
}

void GameAudioController::MuteForVideo(const std::string&) {
    AudioManager::Manager->PauseSoundForVideo();
}

void GameAudioController::ResumeFromVideo(const std::string&) {
    // Brings back the player's switches, not full volume: effects that were muted before the video
    // stay muted.
    AudioManager::Manager->RestoreSound();
}
