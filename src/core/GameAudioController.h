/*
 * Gives the game's sounds names that can be called without an object. Most of the static functions
 * pass a pointer to a clip member on to Play(), Loop() or Stop(), which read that member from
 * Instance and use the AudioManager's pool. The member's type picks the kind of Play(): a Clip is
 * played as it is, while from Clips one is drawn. The ride loops also keep a state, so that only
 * changes have an effect. Music and ambience have their own path to the camera's source.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Component.h"

// A declaration is enough here, because a shared_ptr can be held and copied without the full type.
class AudioClip;
// The underlying type makes this a complete enum, so it can be passed by value without its header.
// It must match the definition's type.
enum class PlayerState : int;

/// The catalogue of the game's sounds, with one play function for each. A sound without a clip is silent.
class GameAudioController : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;
    /// Variants of one sound, of which one is drawn each time.
    using Clips = std::vector<Clip>;

    // NONE stands both for a dead runner and for loops that have just been ended. PlayRiding()
    // therefore never takes it as proof that nothing is playing.
    enum class RideState { NONE, NORMAL, MEGA_HILL, MEGA_RAMP, FLYING, GRINDING, INAIR };

    /// Seconds in the air from which a landing skids.
    static constexpr float TIME_BEFORE_SKID = 1;

    // None until the component is created, and the functions that need it check for that first.
    static inline Ref<GameAudioController> Instance;

    // Menus and rewards.
    static void PlayMenuForward() { Play(&GameAudioController::MenuForward); }
    static void PlayMenuBack() { Play(&GameAudioController::MenuBack); }
    // Shares its clip with PlayMenuForward(), as PlayMissionBack() does with PlayMenuBack(), so a
    // new clip changes both.
    static void PlayMissionForward() { Play(&GameAudioController::MenuForward); }
    static void PlayMissionBack() { Play(&GameAudioController::MenuBack); }
    static void PlayStandardUIClick() { Play(&GameAudioController::StandardUIClick); }
    static void PlayBackUIClick() { Play(&GameAudioController::BackUIClick); }
    static void PlayUIUnlock() { Play(&GameAudioController::UIUnlock); }
    static void PlayShopUpgrade() { Play(&GameAudioController::ShopUpgrade); }
    static void PlayFacebookPopupOpen() { Play(&GameAudioController::FacebookOpen); }
    static void PlayCountdown() { Play(&GameAudioController::Countdown); }
    static void PlayCountdownGo() { Play(&GameAudioController::CountdownGo); }
    static void PlayScoreTally() { Play(&GameAudioController::ScoreTally); }
    static void PlayScoreTallyEnd() { Play(&GameAudioController::ScoreTallyEnd); }
    static void PlayHighScore() { Play(&GameAudioController::HighScore); }
    static void PlayHighScoreSting() { Play(&GameAudioController::HighScoreSting); }
    static void PlayStar() { Play(&GameAudioController::Star); }
    static void PlayChestOpening() { Play(&GameAudioController::ChestOpening); }
    static void PlayCardFlip() { Play(&GameAudioController::CardFlip); }
    static void PlayCardWhoosh() { Play(&GameAudioController::Whoosh); }
    static void PlayCardFlipPop() { Play(&GameAudioController::FlipPop); }
    static void PlayGemReward1() { Play(&GameAudioController::gemReward1); }
    static void PlayGemReward2() { Play(&GameAudioController::gemReward2); }
    static void PlayGemReward3() { Play(&GameAudioController::gemReward3); }
    // The tally plays once and ends by itself; this cuts it short.
    static void StopScoreTally() { Stop(&GameAudioController::ScoreTally); }
    /// Loops until it is stopped.
    static void PlayGameOverTimer() { Loop(&GameAudioController::GameOverTimer); }
    // Has to follow PlayGameOverTimer() at some point, because a loop does not end by itself and
    // would hold one of the ten channels.
    static void StopGameOverTimer() { Stop(&GameAudioController::GameOverTimer); }

    // Pick-ups and power-ups.
    static void PlayCoin(bool raisePitch);
    static void PlayMagnetOn() { Play(&GameAudioController::MagnetOn); }
    static void PlayMagnetOff() { Play(&GameAudioController::MagnetOff); }
    static void PlayChestCardPickup() { Play(&GameAudioController::PickupChestCard); }
    static void PlayPowerupPickup() { Play(&GameAudioController::PowerupPickup); }
    static void PlayMysteryCardPickup() { Play(&GameAudioController::SpellPoof); }
    static void PlayPickupLetter() { Play(&GameAudioController::PickupLetter); }
    static void PlayHelmetEquip() { Play(&GameAudioController::HelmetEquip); }
    static void PlayHelmetLost() { Play(&GameAudioController::HelmetLost); }
    static void PlayGliderOpen() { Play(&GameAudioController::GliderOpen); }
    static void PlayGliderClose() { Play(&GameAudioController::GliderClose); }
    static void PlayJetpackSFX() { Play(&GameAudioController::JetpackSFX); }
    static void PlayHelicopterRope() { Play(&GameAudioController::HelicopterRope); }
    static void PlayDeathRocketStart() { Play(&GameAudioController::DeathRocketStart); }
    static void PlayDeathRocketLand() { Play(&GameAudioController::DeathRocketHitGround); }
    static void PlayBeatChaseScore() { Play(&GameAudioController::BeatChaseScoreSFX); }

    // The runner's moves and mishaps.
    static void PlayJump() { Play(&GameAudioController::Jumps); }
    static void PlaySlide() { Play(&GameAudioController::Slides); }
    static void PlayDodge() { Play(&GameAudioController::Dodges); }
    static void PlaySpring() { Play(&GameAudioController::Springs); }
    static void PlayMegaRamp() { Play(&GameAudioController::MegaRamp); }
    static void PlayMegaRampStart() { Play(&GameAudioController::FemaleMegaRamps); }
    static void PlayCarSkid() { Play(&GameAudioController::CarSkid); }
    static void PlayHitBus() { Play(&GameAudioController::BusHits); }
    static void PlayHitSign() { Play(&GameAudioController::SignHits); }
    static void PlayHitDefault() { Play(&GameAudioController::DefaultHits); }
    static void PlayHitWood() { Play(&GameAudioController::WoodHits); }
    static void PlayMaleDeath() {}
    static void PlayFemaleDeath() {}
    // A landing after 0.99 s draws from Lands, one after 1 s from SkidLands.
    static void PlayLand(float timeInAir);
    // Picks the list of variants by what was hit, and the list then gives one at random.
    static void PlayObstacleHit(ObstacleHitSound hitSound);
    /// A loop for an obstacle's own source; plays nothing.
    static Clip GetIdleSound(ObstacleIdleSound idleSound);
    /// Keeps the loop that fits the runner's state playing, and no other.
    static void PlayRiding(bool onGround, PlayerState state);
    // Loops one drawn variant until ResetSounds(). It does not touch the ride state, which
    // PlayRiding() sets before calling it.
    static void PlayGrind();

    // Music and ambience share one source.
    /// Does not restart music that is already on.
    static void PlayMainMusic();
    // Unlike PlayMainMusic(), starts from the beginning at each call, and takes the source away
    // from the music.
    static void PlayAmbientStreet();
    /// Mutes the source for a screen, whatever the player's switch says.
    static void PauseMusic();
    // Lifts only the mute of PauseMusic(). If the player has the music off, its volume is still 0
    // and nothing is heard.
    static void ResumeMusic();
    /// For fades; ignored while the player has the music off.
    static void SetVolume(float volume);

    // A clip member is matched by a line in this method, so a new member needs one there to be
    // known to the schema.
    void Describe(Schema& schema) override;

    /// Ends the ride loops.
    void ResetSounds();
    // Silences music and effects by volume, so loops run on unheard and need no restart
    // afterwards.
    void MuteForVideo(const std::string& ignored);
    void ResumeFromVideo(const std::string& ignored);

    // These two take turns on the camera's source and never use a pool channel.
    Clip MainMusic, AmbientNoise;
    // One clip for each sound, so it is the same at every play. A sound that should vary belongs
    // among the Clips below.
    Clip MenuForward, MenuBack, MenuBongoTry, FacebookOpen, ShopUpgrade, MenuAchievement, MenuMultiplierPower,
        Countdown, CountdownGo, ScoreTally, ScoreTallyEnd, StandardUIClick, UIUnlock, BackUIClick, HighScore,
        HighScoreSting, Star, GameOverTimer, ChestOpening, CardFlip, SpellPoof, Whoosh, FlipPop, gemReward1, gemReward2,
        gemReward3, AdCoin;
    Clip RideNormal, RideFreewheel, RidePower, Flying, WoodRamp, WaterSplash, MegaRamp, GliderOpen, GliderClose,
        HelicopterRope, HelmetLost, SmashThroughBoostSFX, SmashThroughExplosionSFX, JetpackSFX, BeatChaseScoreSFX,
        PickupChestCard, CarSkid, MagnetOn, MagnetOff, PowerupPickup, PickupLetter, DeathRocketStart, HelmetEquip,
        DeathRocketHitGround;
    // An empty list is silent, like a missing clip. BusMovings and BusStationarys are not played
    // by this class but handed out by GetIdleSound().
    Clips MoneyChings, Jumps, Slides, Lands, SkidLands, Dodges, Grinds, BusHits, DefaultHits, SignHits, WoodHits,
        MaleMegaRamps, FemaleMegaRamps, Springs, BusMovings, BusStationarys, EnemyHits;

    // A member and not a local, because Loop() takes a pointer to a member and ResetSounds() needs
    // the same clip later to stop it.
    Clip CurrentGrind;
    // Must go back to NONE whenever the loops are stopped, or the same state asked for again would
    // be taken as already playing.
    RideState m_CurrentRideState = RideState::NONE;
    /// Game time of the last coin sound. The rising pitch keeps its own time, with its own reset.
    float timeSinceLastCoinIncrease = 0;
    static constexpr float TIME_BEFORE_COIN_RESET = 0.8f;

private:
    // Set at creation, before the first frame, so that other components can already play sounds. A
    // later instance takes the place of an earlier one.
    void WhenCreated() override { Instance = this; }

    // The overload follows from the member's type, so turning a Clip into Clips needs no change
    // where it is only played. Loop() and Stop() accept a single Clip only.
    static void Play(Clip GameAudioController::*sound);
    static void Play(Clips GameAudioController::*variants);
    // Calling it again for the same clip restarts the loop instead of adding a second one.
    static void Loop(Clip GameAudioController::*sound);
    // Works by clip, not by name: two sounds that share a clip are stopped together, on whichever
    // channels hold it.
    static void Stop(Clip GameAudioController::*sound);
    // Sets the clip to loop, and does nothing while there is no camera with a source.
    static void StartMusic(const Clip& clip);
};
