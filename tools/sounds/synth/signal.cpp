/*
 * Holds the arithmetic on sampled sound: sources, filters, envelopes, mixing and measuring. Most
 * operations go through Map, which works on its own copy and visits the samples in order, so the
 * signal they start from is unchanged. Curves are functions of time in seconds and serve as both
 * pitches and gains.
 */
#include "synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFlatQ = std::numbers::sqrt2 / 2;

// From 0 to 1 without a corner at either end.
double Ramp(double progress) {
    return progress >= 1 ? 1 : progress <= 0 ? 0 : 0.5 - 0.5 * std::cos(kPi * progress);
}

// Calls `next` with each sample and its time, in order.
template <class Next>
Signal Map(Signal signal, Next next) {
    // Filter, Sine and Noise carry state from one sample to the next in `next`, so the order can't
    // change.
    size_t frame = 0;
    for (float& sample : signal.samples)
        sample = static_cast<float>(next(sample, static_cast<double>(frame++) / kSampleRate));
    return signal;
}

Signal Silence(double seconds) {
    return {std::vector<float>(Frames(seconds))};
}

struct Bands {
    double low, middle, high;
};

// A two-pole state-variable filter, which stays stable while its frequency moves.
Signal Filter(const Signal& input, const Curve& hertz, double q, double Bands::*output) {
    double first = 0;
    double second = 0;
    return Map(input, [&](double sample, double time) {
        // The tangent makes the filter's frequency exact, but it grows without bound towards half
        // the sample rate, so `hertz` has to stay below that.
        const double step = std::tan(kPi * hertz(time) / kSampleRate);
        // Solves the feedback loop for the current sample, without a delay of one sample in it.
        // `first` and `second` are the memories of the two integrators.
        const double high = (sample - (1 / q + step) * first - second) / (1 + step / q + step * step);
        const double middle = step * high + first;
        const double low = step * middle + second;
        first = middle + step * high;
        second = low + step * middle;
        // Dividing by q gives the band a gain of 1 at its centre, however narrow it is.
        return Bands{low, middle / q, high}.*output;
    });
}

}  // namespace

size_t Frames(double seconds) {
    // Rounds to the nearest frame; `seconds` must not be negative, as the result is unsigned.
    return std::lround(seconds * kSampleRate);
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Curve Glide(double from, double to, double seconds) {
    // Moves by equal ratios, as pitch is heard: from 200 to 800 it passes 400 halfway, then stays
    // at 800. Neither end may be zero.
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Curve Wobble(Curve centre, double depth, double hertz) {
    return [=](double time) { return centre(time) * (1 + depth * std::sin(2 * kPi * hertz * time)); };
}

Curve Strike(double attack, double decay) {
    return [=](double time) { return Ramp(time / attack) * std::exp(-time / decay); };
}

Curve Hold(double attack, double end, double release) {
    // The release starts at `end` and is over at `end + release`. An attack or release of zero
    // would divide by zero.
    return [=](double time) { return Ramp(time / attack) * (1 - Ramp((time - end) / release)); };
}

Curve Swell(double seconds) {
    return Hold(seconds / 2, seconds / 2, seconds / 2);
}

void Signal::Add(const Signal& other, double at, double gain) {
    size_t frame = Frames(at);
    // Grows to fit the other signal but never shrinks, so sounds can be added in any order.
    samples.resize(std::max(samples.size(), frame + other.samples.size()));
    for (const float sample : other.samples) samples[frame++] += static_cast<float>(sample * gain);
}

Signal Signal::operator+(const Signal& other) const {
    Signal sum = *this;
    sum.Add(other);
    return sum;
}

Signal Signal::operator*(const Curve& gain) const {
    return Map(*this, [&](double sample, double time) { return sample * gain(time); });
}

Signal Signal::After(double seconds) const {
    Signal delayed;
    delayed.Add(*this, seconds);
    return delayed;
}

Signal Signal::LowPass(const Curve& hertz) const {
    return Filter(*this, hertz, kFlatQ, &Bands::low);
}

Signal Signal::HighPass(const Curve& hertz) const {
    return Filter(*this, hertz, kFlatQ, &Bands::high);
}

Signal Signal::BandPass(const Curve& hertz, double q) const {
    return Filter(*this, hertz, q, &Bands::middle);
}

Signal Signal::FadedOut(double seconds) const {
    return Map(*this, [&](double sample, double time) { return sample * Ramp((Length() - time) / seconds); });
}

Signal Signal::Wrapped(double seconds) const {
    Signal loop = Silence(seconds);
    // The tail beyond `seconds` is added to the beginning: 10 seconds wrapped to 8 have their last
    // 2 over the first 2, so a loop keeps its echoes.
    for (size_t frame = 0; frame < samples.size(); ++frame)
        loop.samples[frame % loop.samples.size()] += samples[frame];
    return loop;
}

double Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::Loudness(double seconds) const {
    const size_t window = Frames(seconds);
    double energy = 0;
    double most = 0;
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        energy += std::pow(samples[frame], 2);
        // Slides the window by dropping the sample that leaves it, which avoids summing each
        // window afresh.
        if (frame >= window) energy -= std::pow(samples[frame - window], 2);
        most = std::max(most, energy);
    }
    // The root mean square of the loudest window. A sound shorter than the window is still divided
    // by the full window, as if silence followed.
    return std::sqrt(most / window);
}

Signal Sine(double seconds, const Curve& hertz) {
    double phase = 0;
    return Map(Silence(seconds), [&](double, double time) {
        const double sample = std::sin(phase);
        // Adding up the phase keeps the wave unbroken while the pitch moves; multiplying the time
        // by a changing frequency would not.
        phase += 2 * kPi * hertz(time) / kSampleRate;
        return sample;
    });
}

Signal Noise(double seconds, unsigned seed) {
    // The standard fixes this generator's numbers, but not those of its distributions.
    std::mt19937 numbers{seed};
    // Maps the generator's range onto -1 to 1, and the same seed gives the same noise.
    return Map(Silence(seconds), [&](double, double) { return 2.0 * numbers() / std::mt19937::max() - 1; });
}

}  // namespace synth
