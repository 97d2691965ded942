/*
 * Builds the instruments from a few kinds of sound: Struck adds up decaying sines, Tone adds up
 * steady harmonics, and Puff and Blip give the noise and thumps of the drums. Each instrument
 * picks its partials and shapes them with envelope curves from signal.cpp. Struck instruments may
 * ring past the length of their note, while held ones end with a short release.
 */
#include "synth/instruments.h"

#include <cmath>

namespace synth {
namespace {

// After this many of its decay times a sound is 60 dB down.
constexpr double kDecaysToSilence = 7;
// Anything higher only sounds sharp.
constexpr double kHighestMode = 11000;

// Low bars and strings ring longer than high ones.
double RingOf(double hertz, double atMiddleC) {
    // Two octaves up, at 1048 Hz, the ring is half as long. The pitch has to be above zero, so
    // instruments that use this can't play an x.
    return atMiddleC * std::sqrt(262 / hertz);
}

}  // namespace

Signal Struck(double hertz, const std::vector<Mode>& modes, double attack) {
    Signal sound;
    for (const auto& [ratio, gain, decay] : modes) {
        // Marimba's mode at 9.9 is kept for C6, at about 10360 Hz, but dropped for D6, at about
        // 11630 Hz.
        if (hertz * ratio > kHighestMode) continue;
        // At seven decay times the sine is still at about 0.0009 of its strength. FadedOut takes
        // the last decay time down to zero, so the end doesn't click.
        sound.Add(Sine(decay * kDecaysToSilence, hertz * ratio).FadedOut(decay) * Strike(attack, decay), 0,
                  gain);
    }
    return sound;
}

Signal Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics) {
    Signal sound;
    for (int number = 1; const double gain : harmonics) {
        // The lambda refers to `number` itself. That works because Sine reads the whole curve
        // before it returns, and so before the increment.
        sound.Add(Sine(seconds, [&](double time) { return hertz(time) * number; }), 0, gain);
        ++number;
    }
    return sound;
}

Signal Puff(const Curve& hertz, double decay, double attack) {
    // The seed comes from the starting frequency, so equal puffs are identical and every beat of a
    // drum sounds the same.
    const Signal noise = Noise(decay * kDecaysToSilence, static_cast<unsigned>(hertz(0)));
    const Signal band = noise.BandPass(hertz, 1.4).BandPass(hertz, 0.7);
    // The filters leave a level that depends on the band, so the noise is brought to a peak of 1
    // before its envelope.
    return band * (1 / band.Peak()) * Strike(attack, decay);
}

Signal Whoosh(double fromHertz, double toHertz, double seconds) {
    const Curve hertz = Glide(fromHertz, toHertz, seconds);
    const Signal air = Noise(seconds, 7).BandPass(hertz, 2).BandPass(hertz, 1) * Swell(seconds);
    return air * (1 / air.Peak());
}

Signal Blip(double fromHertz, double toHertz, double decay) {
    return Sine(decay * kDecaysToSilence, Glide(fromHertz, toHertz, 2 * decay)) * Strike(0.002, decay);
}

Signal Marimba(double hertz, double) {
    const double ring = RingOf(hertz, 0.34);
    return Struck(hertz, {{1, 1, ring}, {2, 0.06, ring / 2}, {4, 0.3, ring / 5}, {9.9, 0.06, ring / 14}}) +
           Puff(1400, 0.005) * 0.12;
}

Signal MusicBox(double hertz, double) {
    const double ring = RingOf(hertz, 0.8);
    // The modes at 1 and 1.002 beat slowly against each other: at 1000 Hz they are 2 Hz apart.
    return Struck(hertz, {{1, 0.8, ring}, {1.002, 0.2, ring}, {2, 0.16, ring / 2}, {6.27, 0.09, ring / 9}});
}

Signal Bell(double hertz, double) {
    const double ring = RingOf(hertz, 0.55);
    return Struck(hertz,
                  {{1, 0.9, ring}, {2, 0.3, ring / 1.5}, {3.01, 0.12, ring / 3}, {4.2, 0.08, ring / 6}});
}

Signal Pluck(double hertz, double seconds) {
    std::vector<Mode> modes;
    for (const double number : {1, 2, 3, 4, 5, 6, 7})
        modes.push_back({number, 0.7 / std::pow(number, 1.4), RingOf(hertz, 0.4) / std::pow(number, 0.8)});
    return Struck(hertz, modes, 0.003) * Hold(0.001, seconds, 0.25);
}

Signal Flute(double hertz, double seconds) {
    constexpr double kRelease = 0.09;
    const double length = seconds + kRelease;
    const Signal breath = Noise(length, 3).BandPass(2 * hertz, 4).LowPass(4000) * 0.1;
    // The release starts 0.03 seconds before the note's end and is over 0.06 after it, within
    // `length`. The glide lets a long note sink to 0.6 in its first second.
    return (Tone(length, Wobble(hertz, 0.003, 5.2), {0.7, 0.14, 0.07, 0.015}) + breath) *
           Hold(0.035, seconds - 0.03, kRelease) * Glide(1, 0.6, 1);
}

Signal Pad(double hertz, double seconds) {
    constexpr double kRelease = 0.6;
    Signal voices;
    for (const auto& [detune, gain] : {std::pair{0.9965, 0.22}, {1, 0.5}, {1.003, 0.22}})
        voices.Add(Tone(seconds + kRelease, hertz * detune, {1, 0.4, 0.18, 0.08, 0.03}), 0, gain);
    return voices * Hold(0.35, seconds - 0.1, kRelease);
}

Signal Bass(double hertz, double seconds) {
    // The overtones carry the line on a small loudspeaker.
    const Signal string =
        Struck(hertz, {{1, 1, 0.7}, {2, 0.55, 0.4}, {3, 0.25, 0.22}, {4, 0.12, 0.12}}, 0.008);
    // Falls silent shortly after nine tenths of the note, which separates repeated notes. The
    // signal itself keeps the 4.9 seconds of its longest mode.
    return string * Hold(0.001, seconds * 0.9, 0.07);
}

Signal Kick(double, double) {
    return Blip(150, 55, 0.045);
}

Signal Brush(double, double) {
    return Puff(2400, 0.045, 0.004) + Blip(240, 190, 0.02) * 0.3;
}

Signal Shaker(double, double) {
    return Puff(6500, 0.02, 0.012);
}

Signal WoodBlock(double hertz, double) {
    return Struck(hertz, {{1, 1, 0.02}, {1.58, 0.35, 0.012}, {2.7, 0.2, 0.007}}, 0.001);
}

Signal SleighBells(double, double) {
    Signal bells = Puff(7000, 0.05, 0.008) * 0.5;
    double at = 0;
    for (const double hertz : {3140, 4230, 3610, 4870, 3390, 4520}) {
        // The six bells start 7 milliseconds apart, so one beat is a short scatter instead of a
        // chord.
        bells.Add(Struck(hertz, {{1, 0.15, 0.05}, {1.47, 0.13, 0.06}, {2.09, 0.1, 0.04}}), at);
        at += 0.007;
    }
    return bells;
}

}  // namespace synth
