#include <cmath>

#include "catalogue.h"
#include "synth/instruments.h"

namespace sounds {
namespace {

using namespace synth;

// Every tone and tremor below fits into the loop a whole number of times.
constexpr double kSeconds = 3;

// A resonance of the surface.
struct Band {
    double hertz;
    double q;
    double gain;
};

// Noise through the bands, each as loud as its gain says. The filters ring on into the loop's start, which
// makes the seam a place like any other.
Signal Rumble(unsigned seed, const std::vector<Band>& bands) {
    Signal noise = Noise(kSeconds, seed);
    noise.samples.resize(Frames(kSeconds + 1));
    Signal rumble;
    for (const auto& [hertz, q, gain] : bands) {
        const Signal band = noise.BandPass(hertz, q).LowPass(2 * hertz).Wrapped(kSeconds);
        rumble.Add(band, 0, gain / band.Loudness(kSeconds));
    }
    return rumble;
}

// Little knocks at nearly even intervals.
Signal Ticks(int count, double hertz, double unevenness) {
    Signal ticks;
    for (int index = 0; index < count; ++index) {
        const double chance = unevenness * std::sin(index * index * 1.7);
        ticks.Add(WoodBlock(hertz * (1 + 0.3 * chance), 0), (index + 0.5 + chance / 2) * kSeconds / count,
                  1 + chance / 2);
    }
    return ticks.Wrapped(kSeconds);
}

Signal RollingOnFloor() {
    const Signal boards = Rumble(1, {{120, 2, 0.7}, {240, 3, 1}, {460, 3, 0.6}, {950, 1.5, 0.22}});
    return boards * Wobble(1, 0.18, 7) + Ticks(31, 380, 0.9) * 1.6;
}

Signal RollingOnPipe() {
    return Rumble(2, {{155, 6, 0.6}, {310, 16, 1}, {620, 22, 0.45}, {856, 24, 0.4}, {1670, 14, 0.13}}) *
           Wobble(1, 0.12, 9);
}

Signal RollingAfar() {
    return Rumble(3, {{100, 2, 0.8}, {190, 3, 1}, {370, 2, 0.4}}) * Wobble(1, 0.25, 5);
}

Signal RollingStone() {
    return Rumble(4, {{80, 2, 1}, {170, 2, 0.9}, {650, 1, 0.3}, {1800, 1, 0.1}}) * Wobble(1, 0.3, 3) +
           Ticks(53, 820, 1) * 1.2;
}

Signal Conveyor() {
    return Tone(kSeconds, 98, {1, 0.7, 0.35, 0.25, 0.08}) * Wobble(1, 0.1, 4) +
           Rumble(5, {{600, 1.5, 0.14}}) + Ticks(24, 560, 0.1) * 1.1;
}

Signal Propeller() {
    const Curve blades = Wobble(1, 0.65, 2);
    return Rumble(6, {{260, 1.5, 0.6}}) * blades + Rumble(7, {{750, 1.5, 0.35}}) * blades * blades +
           Tone(kSeconds, 65, {0.2, 0.15, 0.06});
}

Signal Roller() {
    return Rumble(8, {{110, 5, 1}, {280, 4, 0.5}}) * Wobble(1, 0.3, 1) + Tone(kSeconds, 131, {0.4, 0.2}) +
           Ticks(6, 240, 0.15) * 3.5;
}

}  // namespace

std::vector<Recipe> Loops() {
    return {
        // The game scales rolling down by the speed, so it is made loud.
        {"Rolling_Floor", -16, {RollingOnFloor()}}, {"Rolling_Pipe", -16, {RollingOnPipe()}},
        {"Rolling_Floor3D", -16, {RollingAfar()}},  {"stone_rolling", -16, {RollingStone()}},
        {"conveyor_hum", -25, {Conveyor()}},        {"propeller_whoosh", -24, {Propeller()}},
        {"roller_rumble", -24, {Roller()}},
    };
}

}  // namespace sounds
