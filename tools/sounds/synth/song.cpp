/*
 * Places every note on one growing timeline, in two dry channels and a mono send for the hall.
 * `length` is both where the next phrase starts and how long the loop is, so phrases go in playing
 * order, each after its bar length is set. Loop() mixes in the reverb and folds the tails back to
 * the start, leaving the song unchanged.
 */
#include "synth/song.h"

#include <cmath>

#include "synth/reverb.h"

namespace synth {
namespace {

constexpr double kHallSeconds = 1.9;

}  // namespace

void Song::AddPhrase(std::string_view chords, const std::vector<Line>& backing,
                     const std::vector<Line>& tunes) {
    for (const Line& line : backing) AddLine(line, chords);
    for (const Line& line : tunes) AddLine(line, chords);
    length += Harmony{chords}.Bars() * stepsPerBar * stepSeconds;
}

std::vector<Signal> Song::Loop() const {
    const std::array<Signal, 2> hall = Reverb(toHall, kHallSeconds);
    return {(sides[0] + hall[0]).Wrapped(length), (sides[1] + hall[1]).Wrapped(length)};
}

void Song::AddLine(const Line& line, std::string_view chords) {
    const Player& player = line.player;
    for (const Note& note : ReadLine(line.notes, {chords, stepsPerBar, player.lowestRoot})) {
        // A hand leans on the bar's two halves, and never strikes twice quite alike.
        const double accent = note.step % (stepsPerBar / 2) == 0 ? 1 : 0.82;
        const double gain = player.gain * accent * (1 + 0.07 * std::sin(2.4 * ++notesPlayed));
        // With a swing of 0.2 and steps of 0.25 s, step 3 sounds 3.2 * 0.25 = 0.8 s into the
        // phrase.
        const double at = length + (note.step + note.step % 2 * swing) * stepSeconds;

        const Signal& sound = NoteOf(player.instrument, note.hertz, note.steps * stepSeconds);
        // The squares of both gains add up to the same sum at any pan; the centre gives each side
        // 0.71.
        sides[0].Add(sound, at, gain * std::sqrt((1 - player.pan) / 2));
        sides[1].Add(sound, at, gain * std::sqrt((1 + player.pan) / 2));
        toHall.Add(sound, at, gain * player.echo);
    }
}

// The reference stays valid as more notes are added, since std::map never moves its entries.
const Signal& Song::NoteOf(Instrument instrument, double hertz, double seconds) {
    const auto [entry, isNew] = knownNotes.try_emplace({instrument, hertz, seconds});
    if (isNew) entry->second = instrument(hertz, seconds);
    return entry->second;
}

}  // namespace synth
