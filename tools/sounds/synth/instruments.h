#pragma once

#include "synth/signal.h"

namespace synth {

// Plays one note that is held for `seconds`. Struck instruments ring as long as they like, and drums have
// their own pitch.
using Instrument = Signal (*)(double hertz, double seconds);

// One of the ways in which a struck body vibrates.
struct Mode {
    double ratio;
    double gain;
    double decay;
};

Signal Struck(double hertz, const std::vector<Mode>& modes, double attack = 0.002);
// A steady tone with these strengths of its harmonics.
Signal Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics);
// A puff of noise around a frequency.
Signal Puff(const Curve& hertz, double decay, double attack = 0.001);
// Air that sweeps past.
Signal Whoosh(double fromHertz, double toHertz, double seconds);
// A tone that slides as it dies away: a drop, a bubble or a thump.
Signal Blip(double fromHertz, double toHertz, double decay);

Signal Marimba(double hertz, double seconds);
Signal MusicBox(double hertz, double seconds);
Signal Bell(double hertz, double seconds);
Signal Pluck(double hertz, double seconds);
Signal Flute(double hertz, double seconds);
Signal Pad(double hertz, double seconds);
Signal Bass(double hertz, double seconds);

Signal Kick(double hertz, double seconds);
Signal Brush(double hertz, double seconds);
Signal Shaker(double hertz, double seconds);
Signal WoodBlock(double hertz, double seconds);
Signal SleighBells(double hertz, double seconds);

}  // namespace synth
