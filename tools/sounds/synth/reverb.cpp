#include "synth/reverb.h"

namespace synth {
namespace {

// Primes, so that the echoes never fall in step.
constexpr std::array<size_t, 4> kDiffuserFrames{113, 199, 337, 541};
constexpr std::array<size_t, 8> kLineFrames{1021, 1277, 1523, 1811, 2083, 2371, 2663, 2999};
constexpr double kBrightness = 0.55;

// Smears a sharp attack into a cluster without colouring it.
void Diffuse(Signal& signal, size_t frames) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(frames);
    size_t frame = 0;
    for (float& sample : signal.samples) {
        float& delayed = line[frame++ % frames];
        const float entering = sample + kFeedback * delayed;
        sample = delayed - kFeedback * entering;
        delayed = entering;
    }
}

// One path between the walls, which loses its high notes first.
struct Line {
    std::vector<double> delay;
    double gain = 0;
    double leaving = 0;
};

}  // namespace

std::array<Signal, 2> Reverb(const Signal& sound, double seconds) {
    Signal input = sound;
    input.samples.resize(input.samples.size() + Frames(seconds));
    input = input.HighPass(200).LowPass(6000);
    for (const size_t frames : kDiffuserFrames) Diffuse(input, frames);

    std::vector<Line> lines;
    for (const size_t frames : kLineFrames)
        lines.push_back({std::vector<double>(frames), FromDecibels(-60.0 * frames / Frames(seconds))});

    std::array<Signal, 2> echo;
    for (size_t frame = 0; frame < input.samples.size(); ++frame) {
        std::array<double, 2> sides{};
        for (size_t index = 0; Line & line : lines) {
            line.leaving += kBrightness * (line.gain * line.delay[frame % line.delay.size()] - line.leaving);
            sides[index++ % 2] += line.leaving;
        }
        // Every line feeds every other, by a reflection that keeps the energy.
        const double shared = (sides[0] + sides[1]) * 2 / lines.size();
        for (size_t index = 0; Line & line : lines) {
            const double entering = input.samples[frame] * (index++ % 3 == 0 ? -0.5 : 0.5);
            line.delay[frame % line.delay.size()] = entering + line.leaving - shared;
        }
        for (const int side : {0, 1}) echo[side].samples.push_back(static_cast<float>(sides[side]));
    }
    return echo;
}

Signal InRoom(const Signal& sound, double amount) {
    return sound + Reverb(sound, 0.7)[0] * amount;
}

}  // namespace synth
