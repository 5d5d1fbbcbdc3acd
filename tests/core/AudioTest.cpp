/*
 * Plays the game's sounds through its real mixer and judges the recorded samples, or counts the
 * sources that are playing. The fixture starts the recording, spawns the audio scene and turns the
 * volume up; tests then trigger sounds through GameAudioController, switch channels through
 * AudioManager, and let time pass with Wait or Record.
 */
#include <complex>
#include <numbers>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "run/player/PlayerState.h"
#include "support/EngineTest.h"

namespace {

/// The game's real channels and clips, mixed into memory.
class AudioTest : public EngineTest {
protected:
    AudioTest() { Launch(); }

    // Kept apart from the constructor because the test of the switches calls it again after a
    // restart, and because an ASSERT cannot be used in a constructor.
    void Launch() {
        ASSERT_TRUE(AudioDevice::Current().StartRecording());
        Spawn(R"(<group><include file="Scenes/Main/Core.xml"/><object><Camera/><AudioSource/></object></group>)");
        GameData::OptionSoundVolume = 1;
        Step();
    }

    std::vector<float> Record(float seconds) {
        // The first call throws away what was mixed earlier, so the second returns only the
        // samples of this stretch of time.
        AudioDevice::Current().TakeRecording();
        Wait(seconds);
        return AudioDevice::Current().TakeRecording();
    }

    /// Whether anything is heard once what went before has died away.
    bool IsAudible(void (*play)()) {
        Wait(0.2f);
        play();
        // The threshold of 0.005 passes over faint remains of earlier sounds.
        return std::ranges::any_of(Record(0.3f), [](float sample) { return std::abs(sample) > 0.005f; });
    }

    static int Playing(const GameAudioController::Clip& clip) {
        return std::ranges::count_if(
            AudioManager::Manager->Object().GetAllInChildren<AudioSource>(),
            [&](const AudioSource* source) { return source->clip == clip && source->IsPlaying(); });
    }
};

/// The strongest note of the mix, in semitones above the coin's own C.
int Semitones(const std::vector<float>& mix) {
    // Each candidate pitch is correlated with the mix and the strongest wins; semitone 12, for
    // example, is 2093 Hz. The twenty candidates reach past the limit of 14, so a coin that rose
    // too far would show. A silent mix gives 0.
    constexpr double kCoinHertz = 1046.5;
    std::vector<double> strengths;
    for (int semitone = 0; semitone < 20; ++semitone) {
        const double turn =
            2 * std::numbers::pi * kCoinHertz * std::exp2(semitone / 12.0) / AudioDevice::kFramesPerSecond;
        // The size of a complex sum does not depend on phase, so it makes no difference when in
        // the recording the note begins.
        std::complex<double> sum;
        for (std::size_t frame = 0; frame < mix.size() / 2; ++frame)
            sum += double{mix[2 * frame]} * std::polar(1.0, turn * frame);
        strengths.push_back(std::abs(sum));
    }
    return std::ranges::max_element(strengths) - strengths.begin();
}

TEST_F(AudioTest, QuickCoinsRiseASemitoneEachUpToALimitAndAPauseStartsAgain) {
    // Music in the mix would compete with the coin for the strongest note.
    AudioManager::Manager->MuteMusic(true);
    for (int coin = 0; coin < 17; ++coin) {
        GameAudioController::PlayCoin(true);
        // Coins 0 to 14 rise step by step, and 15 and 16 stay at 14. The 0.35 seconds recorded
        // between them is still quick enough to keep the series going.
        EXPECT_EQ(Semitones(Record(0.35f)), std::min(coin, 14)) << "coin " << coin;
    }
    Wait(0.5f);
    GameAudioController::PlayCoin(true);
    EXPECT_EQ(Semitones(Record(0.35f)), 0);
}

TEST_F(AudioTest, EachSwitchSilencesItsOwnChannelsAndIsRemembered) {
    const auto effects = [] {
        GameAudioController::PlayMenuForward();
        GameAudioController::PlayCoin(true);
        AudioManager::Manager->PlaySoundOneShot(GameAudioController::Instance->MenuBack);
    };
    AudioManager::Manager->MuteSFX(true);
    EXPECT_TRUE(IsAudible(GameAudioController::PlayMainMusic));
    // The music is silenced too, so that whatever is heard next must be an effect. Setting the
    // volume must not undo the mute.
    AudioManager::Manager->MuteMusic(true);
    GameAudioController::SetVolume(1);
    EXPECT_FALSE(IsAudible(effects));
    AudioManager::Manager->UnMuteSFX();
    EXPECT_TRUE(IsAudible(effects));

    Restart();
    // The flag in memory is cleared by hand, so the silence after the new launch can only come
    // from the stored setting.
    AudioManager::MusicMuted = false;
    Launch();
    EXPECT_FALSE(IsAudible(GameAudioController::PlayMainMusic));
    EXPECT_TRUE(IsAudible(effects));
}

TEST_F(AudioTest, ACrashInAShowerOfCoinsOverTheMusicDoesNotClip) {
    GameAudioController::PlayMainMusic();
    float peak = 0;
    for (int coin = 0; coin < 100; ++coin) {
        GameAudioController::PlayCoin(true);
        // Jumps and crashes fall on different coins except at 0 and 91, where all three start
        // together.
        if (coin % 7 == 0) GameAudioController::PlayJump();
        if (coin % 13 == 0) GameAudioController::PlayHitBus();
        for (const float sample : Record(0.1f)) peak = std::max(peak, std::abs(sample));
    }
    // A floor under the peak, since a nearly silent mix would meet the upper limit without proving
    // anything.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
}

TEST_F(AudioTest, AnEleventhEffectIsDroppedEvenWhileTheOthersArePaused) {
    const GameAudioController& sounds = *GameAudioController::Instance;
    for (int effect = 0; effect < 11; ++effect) GameAudioController::PlayHighScore();
    EXPECT_EQ(Playing(sounds.HighScore), 10);

    AudioManager::Manager->PauseAll();
    GameAudioController::PlayStar();
    // Paused sources do not count as playing, so the sum shows that the star was not started in a
    // free place.
    EXPECT_EQ(Playing(sounds.HighScore) + Playing(sounds.Star), 0);
    AudioManager::Manager->ResumeAll();
    // All ten come back, so the pause did not give their places away.
    EXPECT_EQ(Playing(sounds.HighScore), 10);
}

TEST_F(AudioTest, OnlyTheLoopOfTheRunnersStatePlays) {
    const GameAudioController& sounds = *GameAudioController::Instance;
    GameAudioController::PlayRiding(true, PlayerState::Grinding);
    Wait(5);
    // Asking again for the same state five seconds later must not start a second loop beside the
    // first.
    GameAudioController::PlayRiding(true, PlayerState::Grinding);
    EXPECT_EQ(Playing(sounds.CurrentGrind), 1);

    GameAudioController::PlayRiding(false, PlayerState::Flying);
    EXPECT_EQ(Playing(sounds.CurrentGrind), 0);
    EXPECT_EQ(Playing(sounds.Flying), 1);
    GameAudioController::PlayRiding(false, PlayerState::Dead);
    EXPECT_EQ(Playing(sounds.Flying), 0);
}

}  // namespace
