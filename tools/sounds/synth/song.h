#pragma once

#include <array>
#include <map>
#include <tuple>

#include "synth/score.h"

namespace synth {

// A member of the band.
struct Player {
    Instrument instrument;
    double gain;
    double pan = 0;  // from -1, left, to 1, right
    double echo = 0.3;
    std::string_view lowestRoot = "G3";
};

// What one player plays in a phrase.
struct Line {
    Player player;
    std::string_view notes;
};

// A piece of music that is put together phrase by phrase, and loops.
class Song {
public:
    // `swing` delays every other step by that fraction of a step.
    explicit Song(int stepsPerBar, double swing = 0) : stepsPerBar(stepsPerBar), swing(swing) {}

    // For the phrases that follow.
    void SetBarLength(double seconds) { stepSeconds = seconds / stepsPerBar; }
    void AddPhrase(std::string_view chords, const std::vector<Line>& backing, const std::vector<Line>& tunes);

    // Left and right, in a hall.
    std::vector<Signal> Loop() const;

private:
    void AddLine(const Line& line, std::string_view chords);
    const Signal& NoteOf(Instrument instrument, double hertz, double seconds);

    const int stepsPerBar;
    const double swing;
    double stepSeconds = 0.25;
    double length = 0;
    int notesPlayed = 0;
    std::array<Signal, 2> sides;
    Signal toHall;
    std::map<std::tuple<Instrument, double, double>, Signal> knownNotes;
};

}  // namespace synth
