#pragma once

#include <functional>
#include <vector>

// A small synthesiser. Times are seconds and frequencies hertz; nothing depends on chance or the clock.
namespace synth {

inline constexpr int kSampleRate = 44100;

size_t Frames(double seconds);
double FromDecibels(double decibels);

// A value that changes with time; a number is a curve that stays level.
struct Curve : std::function<double(double)> {
    using function::function;
    Curve(double value) : function([value](double) { return value; }) {}
};

// Moves in even musical steps, and then stays.
Curve Glide(double from, double to, double seconds);
// Swings about `centre` by a fraction of it.
Curve Wobble(Curve centre, double depth, double hertz);
// Rises, then falls to a third in every `decay` seconds.
Curve Strike(double attack, double decay);
// Rises, stays until `end`, and is gone `release` later.
Curve Hold(double attack, double end, double release);
// Rises and falls again evenly.
Curve Swell(double seconds);

// One channel of sound. The operations that return a signal leave this one as it is.
struct Signal {
    // Mixes another signal in, growing as needed.
    void Add(const Signal& other, double at = 0, double gain = 1);

    Signal operator+(const Signal& other) const;
    Signal operator*(const Curve& gain) const;
    Signal After(double seconds) const;

    Signal LowPass(const Curve& hertz) const;
    Signal HighPass(const Curve& hertz) const;
    // The higher `q`, the narrower the band.
    Signal BandPass(const Curve& hertz, double q) const;

    // Ends smoothly, whatever is still sounding.
    Signal FadedOut(double seconds) const;
    // A loop of that length: whatever rings on past its end sounds at its start.
    Signal Wrapped(double seconds) const;

    double Length() const { return static_cast<double>(samples.size()) / kSampleRate; }
    double Peak() const;
    // The root mean square of the loudest stretch of that length.
    double Loudness(double seconds) const;

    std::vector<float> samples;
};

Signal Sine(double seconds, const Curve& hertz);
Signal Noise(double seconds, unsigned seed);

}  // namespace synth
