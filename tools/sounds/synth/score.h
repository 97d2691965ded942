#pragma once

#include <string_view>

#include "synth/instruments.h"

// The notation. A line is a row of equal steps between blanks, and "|" may mark the end of a bar:
//
//     C5 F#4 Bb3    a note; C4 is middle C
//     1 3 5 8 10    that degree of the chord of the moment
//     C4+E4  1+3+5  several at once
//     x             a beat of a drum
//     .             the last note goes on
//     _             a rest
//
// Chords are written a bar each, as in "C Am F,G"; a comma splits the bar. A mistake throws.
namespace synth {

struct Note {
    int step;
    int steps;
    double hertz;
};

// The chords that a line's degrees refer to.
struct Harmony {
    std::string_view chords;
    int stepsPerBar = 8;
    // A chord's root is the first note of its name from this one up.
    std::string_view lowestRoot = "C4";

    int Bars() const;
};

// The line's notes. With chords, the line repeats until it fills their bars, which it must do exactly.
std::vector<Note> ReadLine(std::string_view line, const Harmony& harmony = {});

// Plays a line without chords, at `step` seconds a step.
Signal Play(Instrument instrument, std::string_view line, double step);

}  // namespace synth
