/*
 * Checks the audio engine by playing generated sine tones and measuring the result. Tones() writes
 * a clip to the data folder and loads it back, the fixture's source plays it, and Listen() reduces
 * the captured output to peaks, a frequency and the steepest jump. Tests that listen must call
 * AudioOutput::OpenLoopback() first; the playback clock and the announcements of clips are tested
 * without any output. Most expectations are ratios to a level measured earlier in the same test,
 * so they don't depend on the mixer's absolute gain.
 */
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "synth/ogg_file.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Clips are made at the rate of the capture, so at pitch 1 a second of clip is a second of output.
constexpr int kRate = AudioCapture::kSampleRate;

// What a stretch of the output measures.
struct Heard {
    float left = 0;  // peaks
    float right = 0;
    // Upward zero crossings of the left channel per second.
    float hertz = 0;
    // The greatest jump between neighbouring samples of the left channel; a click shows up here.
    float largestStep = 0;
};

class AudioTest : public EngineTest {
protected:
    // A clip that holds each tone for a second.
    Asset<AudioClip> Tones(const std::string& name, const std::vector<int>& tones, int channels = 1) {
        std::vector<float> samples;
        for (const int hertz : tones) {
            // Each tone starts at phase 0 and, having a whole number of hertz, ends its second on
            // a full cycle. Neighbouring tones therefore meet near zero, without a jump of their
            // own.
            for (int frame = 0; frame < kRate; ++frame)
                samples.push_back(0.5f * std::sin(2 * std::numbers::pi * hertz * frame / kRate));
        }
        // Every channel gets the same samples. The file has an extension, but the clip is loaded
        // by its name without one.
        synth::WriteOgg(DataFolder() / (name + ".ogg"), std::vector(channels, samples), kRate, 0.6f);
        return Assets::Load<AudioClip>(DataFolder() / name);
    }

    // Drops what was captured before, runs the game and measures the new stretch. Samples
    // alternate left and right, so a step of 2 is one frame, and the loop starts at the second
    // frame to have one to look back on. Over 0.25 s each crossing counts as 4 Hz, which is why
    // the tests allow 5 Hz of error.
    Heard Listen(double seconds) {
        AudioOutput::TakeCapture();
        RunSeconds(seconds);
        const std::vector<float> samples = AudioOutput::TakeCapture().samples;
        Heard heard;
        for (size_t index = 2; index < samples.size(); index += 2) {
            heard.left = std::max(heard.left, std::abs(samples[index]));
            heard.right = std::max(heard.right, std::abs(samples[index + 1]));
            heard.largestStep = std::max(heard.largestStep, std::abs(samples[index] - samples[index - 2]));
            if (samples[index - 2] < 0 && samples[index] >= 0) heard.hertz += 1 / seconds;
        }
        return heard;
    }

    // Lets a change take effect first.
    Heard ListenSettled(double seconds = 0.25) {
        RunFrames(3);
        return Listen(seconds);
    }

    Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioTest, PlaybackFollowsTheUnscaledClockWithoutADevice) {
    Time::SetScale(0);
    source->SetClip(Tones("two", {400, 400}));
    // The position is 0.5 + 0.5 = 1 although game time stands still. The pause adds nothing, and
    // then 0.25 s at pitch 2 lead to 1.5.
    source->SetPlaybackTime(0.5f);
    source->Play();
    RunSeconds(0.5);
    EXPECT_NEAR(source->PlaybackTime(), 1, 1e-3);

    source->Pause();
    RunSeconds(3);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->pitch = 2;
    RunSeconds(0.25);
    EXPECT_NEAR(source->PlaybackTime(), 1.5, 1e-3);

    // 0.5 s at pitch 2 add 1 to 1.5, and 2.5 wraps round the 2 s clip to 0.5. Play() on a source
    // that is already playing starts over from 0.
    source->loop = true;
    RunSeconds(0.5);
    EXPECT_NEAR(source->PlaybackTime(), 0.5, 1e-3);
    source->Play();
    EXPECT_EQ(source->PlaybackTime(), 0);

    source->loop = false;
    // 1.1 s at pitch 2 cover 2.2 s, more than the clip holds, so without the loop it must have
    // stopped.
    RunSeconds(1.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourcesFromFilesPlayOnWakingAndAnnounceTheirClips) {
    std::vector<std::pair<std::string, float>> started;
    AudioOutput::clipStarted.Add(source.Get(), [&](const AudioClip& clip, float volume) {
        started.emplace_back(clip.Name(), volume);
    });
    AssetFiles::AddRoot(DataFolder());
    Tones("hum", {100});

    // The source starts as soon as it is placed, so the listener and the asset root have to be
    // there before. The one-shot is announced at 0.5 * 0.5 = 0.25, and Play() on an inactive
    // object is not announced at all.
    const Ref<Object> belt = Place(R"({"AudioSource": {"clip": "hum", "volume": 0.5, "loop": true}})");
    belt->Get<AudioSource>()->PlayOneShot(Tones("knock", {300}), 0.5f);
    belt->SetActive(false);
    belt->Get<AudioSource>()->Play();

    EXPECT_FALSE(belt->Get<AudioSource>()->IsPlaying());
    EXPECT_THAT(started, ElementsAre(Pair("hum", 0.5f), Pair("knock", 0.25f)));
}

TEST_F(AudioTest, ABrokenClipIsAnErrorThatNamesItsFile) {
    // The text begins with the four letters of a real Ogg file, so looking at the signature alone
    // would not find the error.
    WriteAsset("sounds/torn.ogg", "OggS and nothing more");
    EXPECT_THAT(ErrorOf([] { Assets::Load<AudioClip>("sounds/torn"); }),
                AllOf(HasSubstr("sounds/torn.ogg"), HasSubstr("not an Ogg Vorbis file")));
}

TEST_F(AudioTest, TheMixerFollowsVolumePitchMuteAndTheBackground) {
    AudioOutput::OpenLoopback();
    source->SetClip(Tones("tone", {400}));
    source->loop = true;
    source->Play();
    const Heard full = ListenSettled();
    EXPECT_GT(full.left, 0.2f);
    EXPECT_NEAR(full.hertz, 400, 5);

    source->volume = 0.5f;
    source->pitch = 1.5f;
    const Heard changed = ListenSettled();
    EXPECT_NEAR(changed.left, full.left / 2, 0.01);
    EXPECT_NEAR(changed.hertz, 600, 5);

    source->mute = true;
    EXPECT_LT(ListenSettled().left, 1e-4);
    source->mute = false;
    EXPECT_GT(ListenSettled().left, 0.1f);

    loop.SetPaused(true);
    // Listens without settling first: silence and a fixed position are expected from the moment of
    // the pause.
    const float time = source->PlaybackTime();
    EXPECT_EQ(Listen(0.5).left, 0);
    EXPECT_EQ(source->PlaybackTime(), time);
    loop.SetPaused(false);
    EXPECT_GT(ListenSettled().left, 0.1f);

    source->object.Destroy();
    EXPECT_LT(ListenSettled().left, 1e-4);
}

TEST_F(AudioTest, OneShotsOverlapOutliveAChangeOfClipAndNeverClip) {
    AudioOutput::OpenLoopback();
    const Asset<AudioClip> shot = Tones("shot", {400});
    source->PlayOneShot(shot);
    source->SetClip(nullptr);
    const float single = ListenSettled().left;
    EXPECT_GT(single, 0.2f);

    // Added up unchecked, 100 equal tones in step would be far beyond full scale. The pile has to
    // be louder than one shot but stay within 1, apart from rounding.
    for (int count = 0; count < 100; ++count) source->PlayOneShot(shot);
    const float pile = Listen(0.5).left;
    EXPECT_GT(pile, 2 * single);
    EXPECT_LE(pile, 1.001f);

    // With the 0.5 s just heard this makes 1.1 s, longer than the one-second shots.
    RunSeconds(0.6);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen(0.25).left, 1e-4);
}

TEST_F(AudioTest, StreamedMusicSeeksAndLoopsWithoutAClick) {
    AudioOutput::OpenLoopback();
    // Each tone lasts a second, so the position can be told by ear: 800 Hz is heard from 6 to 7 s,
    // and 200 Hz in the last second and the first, on both sides of the seam.
    source->SetClip(Tones("music", {200, 300, 300, 300, 300, 300, 800, 300, 300, 300, 300, 200}, 2));
    source->loop = true;
    source->SetPlaybackTime(6);
    source->Play();
    EXPECT_NEAR(ListenSettled().hertz, 800, 5);

    source->SetPlaybackTime(11);
    const Heard acrossTheSeam = ListenSettled(1.5);
    EXPECT_NEAR(acrossTheSeam.hertz, 200, 2);
    // The tone's own steepest step is 0.014.
    EXPECT_LT(acrossTheSeam.largestStep, 0.03f);
    // 11 + 1.5 + 5.5 = 18 s, which is 6 s into the second round of the 12 s clip, where 800 Hz
    // must sound again.
    RunSeconds(5.5);
    EXPECT_NEAR(Listen(0.25).hertz, 800, 5);
}

TEST_F(AudioTest, PositionalSoundsHaveSideDistanceAndDoppler) {
    AudioOutput::OpenLoopback();
    const Ref<Object> ear = Object::Create("Ear");
    ear->Add<AudioListener>();
    source->SetClip(Tones("tone", {1000}));
    source->loop = true;
    source->spatialBlend = 1;
    source->rolloff = Rolloff::Linear;
    source->maxDistance = 31;
    source->Play();
    const float near = ListenSettled().left;

    // 16 lies halfway between 1 and 31, where the linear rolloff is expected to give half the near
    // level. A spread of 360 then takes away the side, so both ears hear that half.
    source->object.SetPosition({16, 0, 0});
    const Heard aside = ListenSettled();
    EXPECT_GT(aside.right, 3 * aside.left);
    source->spread = 360;
    const Heard around = ListenSettled();
    EXPECT_NEAR(around.left, near / 2, 0.01);
    EXPECT_NEAR(around.right, near / 2, 0.01);
    source->object.SetPosition({0, 0, 40});
    EXPECT_LT(ListenSettled().left, 1e-4);

    ear->SetPosition({0, 0, 15});
    // Lets the jump to the new place pass, so that it isn't heard as movement.
    RunFrames(3);
    float hertz = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The ear approaches at 34.3 units a second, a tenth of the speed of sound, so 1000 Hz
        // rise to 1000 / (1 - 0.1) = 1111. It covers about 17 of the 25 units and doesn't pass the
        // source.
        ear->Translate({0, 0, 34.3f / 60});
        hertz += Listen(1.0 / 60).hertz / 30;
    }
    EXPECT_NEAR(hertz, 1111, 15);
}

TEST_F(AudioTest, OpeningTheDeviceSaysNothingWhetherOrNotThereIsOne) {
    testing::internal::CaptureStderr();
    AudioOutput::OpenDevice();
    RunFrames(5);
    AudioOutput::Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioTest, ACaptureIsSavedAsAWavFile) {
    AudioCapture{{1, -1}}.SaveWav(DataFolder() / "play.wav");
    const std::string bytes = ReadFile(DataFolder() / "play.wav").value();
    // The size after RIFF is 36 bytes of header plus 4 of samples: 40, or 0x28.
    EXPECT_EQ(bytes.substr(0, 5), "RIFF\x28");
    // Two 16-bit samples, low byte first: 1 becomes 32767 (ff 7f) and -1 becomes -32767 (01 80).
    // The length is given because the text contains zero bytes.
    EXPECT_EQ(bytes.substr(36), std::string("data\x04\0\0\0\xff\x7f\x01\x80", 12));
}

}  // namespace
}  // namespace test
