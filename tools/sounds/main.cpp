#include <algorithm>
#include <cmath>
#include <iostream>

#include "catalogue.h"
#include "synth/ogg_file.h"

namespace sounds {
namespace {

using namespace synth;

// Leaves room for what the encoder adds.
constexpr double kHighestPeak = 0.8;
constexpr double kEffectWindow = 0.1;
constexpr float kEffectQuality = 0.5f;
// The encoder errs most at the ends of a file, where a steady hum would show it as a tick.
constexpr float kLoopQuality = 1;
constexpr float kMusicQuality = 0.3f;

// Drops the tail that nobody hears, and any offset from zero.
Signal Trimmed(const Signal& effect) {
    Signal trimmed = effect.HighPass(30);
    const double faintest = trimmed.Peak() * FromDecibels(-48);
    while (std::abs(trimmed.samples.back()) < faintest) trimmed.samples.pop_back();
    // The encoder smears an attack a little, which needs somewhere to go.
    return trimmed.FadedOut(trimmed.Length() / 5).After(0.004);
}

void Write(const std::filesystem::path& folder, const Recipe& recipe, double window, float quality) {
    double loudness = 0;
    double peak = 0;
    for (const Signal& channel : recipe.channels) {
        loudness = std::max(loudness, channel.Loudness(window));
        peak = std::max(peak, channel.Peak());
    }
    const double gain = std::min(FromDecibels(recipe.decibels) / loudness, kHighestPeak / peak);

    std::vector<std::vector<float>> channels;
    for (const Signal& channel : recipe.channels) channels.push_back((channel * gain).samples);
    WriteOgg(folder / (recipe.path + ".ogg"), channels, kSampleRate, quality);
}

void WriteAll(const std::filesystem::path& folder) {
    for (const auto group : {Effects, Jingles}) {
        for (Recipe& effect : group()) {
            effect.channels[0] = Trimmed(effect.channels[0]);
            Write(folder, effect, kEffectWindow, kEffectQuality);
        }
    }
    for (const Recipe& loop : Loops()) Write(folder, loop, loop.channels[0].Length(), kLoopQuality);
    for (const Recipe& piece : Music()) Write(folder, piece, piece.channels[0].Length(), kMusicQuality);
}

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: make_sounds FOLDER\nWrites every sound and piece of music of the game there.\n";
        return 2;
    }
    try {
        sounds::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
}
