/*
 * Decodes the sound files that ship with the game and measures their samples, so that a bad export
 * fails here. Clips listed as loops are checked for a smooth seam, while the others must be short,
 * mono and silent at both ends. A second test reads the arena music around given start times and
 * looks for a jump in loudness.
 */
#include <set>
#include <span>

#include "engine/audio/clip_reader.h"
#include "support/engine_test.h"

namespace test {
namespace {

// The names must equal what Clip().Name() gives. An .ogg clip that isn't listed is judged as an
// effect, and a listed one that isn't found fails the test.
const std::set<std::string> kLoops{"bg01",          "bmg_xmas_2",    "music_menu",       "music_arena",
                                   "Music01",       "Rolling_Floor", "Rolling_Floor3D",  "Rolling_Pipe",
                                   "stone_rolling", "conveyor_hum",  "propeller_whoosh", "roller_rumble"};

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The largest change of one channel from a frame to the next.
float LargestStep(std::span<const float> samples, size_t channelCount) {
    float largest = 0;
    // Channels are interleaved, so the same channel's previous sample lies channelCount back: in
    // stereo, sample 5 is compared with sample 3.
    for (size_t index = channelCount; index < samples.size(); ++index)
        largest = std::max(largest, std::abs(samples[index] - samples[index - channelCount]));
    return largest;
}

TEST(ShippedSounds, DecodeWholeAndNeitherClipNorClick) {
    std::set<std::string> loopsLeft = kLoops;
    for (const std::string& path : AssetFiles::List("sounds")) {
        if (!path.ends_with(".ogg")) continue;
        SCOPED_TRACE(path);
        ClipReader reader{AssetFiles::Locate(path)};
        const AudioClip& clip = reader.Clip();
        const std::vector<float> decoded = reader.Read(clip.frameCount);
        const std::span samples{decoded};
        const size_t channels = clip.channelCount;
        ASSERT_EQ(samples.size(), clip.frameCount * channels);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));

        // erase returns 1 for a listed loop and also ticks it off.
        if (loopsLeft.erase(clip.Name())) {
            // The step across the seam is like those just after it.
            const float usual = LargestStep(samples.first(channels * clip.sampleRate / 10), channels);
            for (size_t channel = 0; channel < channels; ++channel)
                EXPECT_LT(std::abs(samples[channel] - samples.last(channels)[channel]), 1.5f * usual);
        } else {
            EXPECT_EQ(channels, 1) << "only a mono effect can come from a side";
            EXPECT_LT(clip.Length(), 3);
            EXPECT_LT(Peak(samples.first(8)), 0.005f);
            EXPECT_LT(Peak(samples.last(8)), 0.005f);
        }
    }
    EXPECT_THAT(loopsLeft, testing::IsEmpty());
}

TEST(ShippedSounds, TheArenaMusicHasADownbeatWhereverALevelStartsIt) {
    ClipReader reader{AssetFiles::Locate("sounds/music_arena.ogg")};
    const int rate = reader.Clip().sampleRate;
    for (const double start : {31.4, 75.0, 129.37}) {
        // Reading goes on from where it stopped, so the first read covers the 30 ms before the
        // start and the second the 30 ms after it. At 44100 Hz that is 1323 frames each.
        reader.Seek(RoundToInt((start - 0.03) * rate));
        const float before = Peak(reader.Read(RoundToInt(0.03 * rate)));
        EXPECT_GT(Peak(reader.Read(RoundToInt(0.03 * rate))), 2 * before) << start;
    }
}

}  // namespace
}  // namespace test
