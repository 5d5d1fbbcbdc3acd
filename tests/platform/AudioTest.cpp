/*
 * Plays generated sine tones through an AudioSource and checks two things: whether it says it is
 * playing as the test's time passes, and how the recorded mix sounds. Tone writes a wave file and
 * loads it as a clip, Wait moves time on, and Listen turns a stretch of the recording into a peak
 * and a frequency. Listen needs StartRecording to have been called first; tests that look just at
 * the playing state do without it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <numbers>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/Resources.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace {

constexpr int kRate = AudioDevice::kFramesPerSecond;
constexpr float kToneHertz = 200;
constexpr float kToneLevel = 0.25f;

class Audio : public EngineTest {
protected:
    // Each frame gets the same sample twice, for left and right. At 200 Hz, lengths of 0.5, 2 and
    // 3 seconds hold whole cycles (100, 400 and 600), so a looped tone joins its own start without
    // a jump.
    std::shared_ptr<AudioClip> Tone(float seconds) {
        std::vector<float> samples;
        for (int frame = 0; frame < seconds * kRate; ++frame) {
            samples.insert(samples.end(), 2, kToneLevel * std::sin(2 * std::numbers::pi * kToneHertz * frame / kRate));
        }
        const std::string path = fmt::format("Tone{}.wav", seconds);
        WriteResource(path, "");
        EXPECT_TRUE(SoundFile::WriteStereoWave(Resources::Path(path), samples, kRate));
        return AudioClip::Load(path);
    }

    struct Heard {
        float peak = 0;
        float hertz = 0;
    };

    /// The left channel over that time, after a moment for changes to settle.
    Heard Listen(float seconds) {
        Wait(0.1f);
        // Taking the recording here throws away what was heard before and during the settling
        // time.
        AudioDevice::Current().TakeRecording();
        Wait(seconds);
        const std::vector<float> mix = AudioDevice::Current().TakeRecording();
        Heard heard;
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.peak = std::max(heard.peak, mix[i]);
            // Each rise of the left channel through a tenth of the tone's level counts as one
            // cycle; a threshold above zero keeps faint noise from counting. Over 7 seconds 200 Hz
            // gives about 1400 rises, and one missed rise lowers the result by 1/7 Hz.
            if (mix[i - 2] < 0.1f * kToneLevel && mix[i] >= 0.1f * kToneLevel) heard.hertz += 1 / seconds;
        }
        return heard;
    }

    AudioSource& source = Scene::Create().Add<AudioSource>();
};

// With ALSA alone, and no card in its configuration.
TEST(AudioDevice, WithoutADeviceTheGameAloneSaysSoInOneLine) {
    const ScratchFolder scratch;
    const std::filesystem::path noCards = scratch.Path() / "asound.conf";
    ASSERT_TRUE(Files::Write(noCards, ""));
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", noCards.c_str(), 1);
    // The captured text is compared whole, so OpenAL Soft's own logging must not add lines to it.
    unsetenv("ALSOFT_LOGLEVEL");
    testing::internal::CaptureStderr();
    // The device is a temporary that is gone at the end of this statement, so what it prints on
    // closing is captured too.
    AudioDevice(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: There is no sound device; the game runs silently\n");
}

TEST_F(Audio, PlayingFollowsTheClockWithoutADevice) {
    // Two seconds at double pitch last one second. Playing 0.6, pausing, then playing 0.3 makes
    // 0.9, still sounding; 0.2 more passes the end.
    source.clip = Tone(2);
    source.pitch = 2;
    source.Play();
    Wait(0.6f);
    source.Pause();
    Wait(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Wait(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying()) << "it continued, and did not start again";

    source.loop = true;
    source.Play();
    Wait(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Play was called four times, but resuming after the pause and playing on an inactive object
    // add no start.
    EXPECT_THAT(AudioDevice::Current().StartedClips(), testing::ElementsAre("Tone2", "Tone2"));
}

TEST_F(Audio, TheRecordOfStartsKeepsTheLatestOldestFirstOnceFull) {
    AudioDevice& device = AudioDevice::Current();
    ASSERT_THAT(device.StartedClips(), testing::IsEmpty());
    const auto clip = [](const char* file) { return std::make_shared<AudioClip>(file, 1.f); };
    const auto first = clip("First.wav");
    const auto later = clip("Later.wav");
    device.NoteStarted(first);
    std::size_t starts = 1;
    // Starts are added until the first one drops out. That last start is one more than the record
    // holds, hence the capacity of starts - 1.
    for (; device.StartedClips().front() == "First"; ++starts) device.NoteStarted(later);
    const std::size_t full = device.StartedClips().size();
    EXPECT_EQ(full, starts - 1);

    device.NoteStarted(clip("Last.wav"));
    const std::vector<std::string_view> record = device.StartedClips();
    EXPECT_EQ(record.size(), full);
    EXPECT_EQ(std::ranges::count(record, "Later"), full - 1);
    EXPECT_EQ(record.back(), "Last");
}

TEST_F(Audio, WholeAndStreamedClipsLoopWithoutAGapAndObeyTheControls) {
    ASSERT_TRUE(AudioDevice::Current().StartRecording());
    for (const float seconds : {0.5f, 3.f}) {
        SCOPED_TRACE(seconds);
        source.clip = Tone(seconds);
        source.loop = true;
        // The second round must undo the volume, pitch and mute that the first one left behind.
        source.volume = source.pitch = 1;
        source.mute = false;
        source.Play();
        const Heard plain = Listen(7);
        EXPECT_NEAR(plain.hertz, kToneHertz, 0.3f);
        EXPECT_NEAR(plain.peak, kToneLevel, 0.01f);

        source.volume = 0.5f;
        source.pitch = 2;
        const Heard changed = Listen(1);
        EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 2);
        EXPECT_NEAR(changed.peak, kToneLevel / 2, 0.01f);

        source.mute = true;
        EXPECT_LT(Listen(0.2f).peak, 0.001f);
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST_F(Audio, OneShotsOverlapAndEnd) {
    ASSERT_TRUE(AudioDevice::Current().StartRecording());
    source.PlayOneShot(Tone(0.5f));
    source.PlayOneShot(Tone(2), 0.5f);
    // Both shots start together and so in phase: 0.25 + 0.125 = 0.375. Listening ends at 0.4
    // seconds, before the shorter one does.
    EXPECT_NEAR(Listen(0.3f).peak, 1.5f * kToneLevel, 0.01f);
    Wait(0.2f);
    EXPECT_NEAR(Listen(1).peak, 0.5f * kToneLevel, 0.01f);
    Wait(0.4f);
    EXPECT_LT(Listen(0.5f).peak, 0.001f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AFileThatIsNoSoundIsAnErrorThatNamesIt) {
    WriteResource("Sounds/Broken.ogg", "OggS, but no more");
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken.ogg"));
    EXPECT_TRUE(TookError("Sounds/Broken.ogg"));
}

}  // namespace
