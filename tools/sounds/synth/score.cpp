/*
 * Turns the notation of score.h into timed notes. ReadLine splits a line into steps, repeats them
 * over the chords and gives each note its start, length and frequency; a degree is looked up in
 * the chord that sounds at its step. Words are views into the caller's text, so that text has to
 * outlive them.
 */
#include "synth/score.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

using Words = std::vector<std::string_view>;

void Require(bool condition, std::string_view problem, std::string_view text) {
    if (!condition) throw std::invalid_argument{std::string{problem} + ": " + std::string{text}};
}

// Drops empty words, so tunes can be lined up with extra blanks.
Words Split(std::string_view text, char separator) {
    Words words;
    while (!text.empty()) {
        const size_t length = std::min(text.find(separator), text.size());
        if (length > 0) words.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

// Takes a note's name off the front of `word`, and gives its semitones above C.
int TakeName(std::string_view& word) {
    // The position in this string is the semitone: C is 0, E is 4, F is 5 and B is 11.
    const size_t letter = std::string_view{"C D EF G A B"}.find(word.front());
    Require(letter != std::string_view::npos, "Not a note", word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

// Keys count semitones; middle C is 60.
int KeyOf(std::string_view note) {
    const int name = TakeName(note);
    // A4 gives 9 + 12 * 5 = 69. A name without an octave makes stoi throw.
    return name + 12 * (std::stoi(std::string{note}) + 1);
}

int KeyOfDegree(std::string_view degree, int step, const Harmony& harmony) {
    // Without chords, at() throws, so degrees need a harmony.
    const Words inBar = Split(Split(harmony.chords, ' ').at(step / harmony.stepsPerBar), ',');
    // Shares the bar evenly between its chords: with two chords in eight steps, step 3 gives 3 * 2
    // / 8 = 0 and step 4 gives 1.
    std::string_view chord = inBar[step % harmony.stepsPerBar * inBar.size() / harmony.stepsPerBar];
    const int lowest = KeyOf(harmony.lowestRoot);
    // With E2, key 40, as the lowest root, a C chord gives 40 + (0 - 4 + 12) % 12 = 48, or C3.
    // Adding 12 keeps the remainder from going negative. TakeName also strips the name, so only
    // the kind of chord is left for the checks below.
    const int root = lowest + (TakeName(chord) - lowest % 12 + 12) % 12;
    Require(chord.empty() || chord == "m", "Not a kind of chord", chord);

    const int third = chord == "m" ? 3 : 4;
    const std::map<std::string_view, int> semitones{
        {"1", 0}, {"3", third}, {"5", 7}, {"8", 12}, {"10", 12 + third}};
    Require(semitones.contains(degree), "Not a degree", degree);
    return root + semitones.at(degree);
}

double HertzOf(std::string_view word, int step, const Harmony& harmony) {
    if (word == "x") return 0;
    const int key = std::isdigit(word.front()) ? KeyOfDegree(word, step, harmony) : KeyOf(word);
    return 440 * std::exp2((key - 69) / 12.0);
}

Words StepsOf(std::string_view line, int stepsPerBar) {
    Words steps;
    for (const std::string_view word : Split(line, ' ')) {
        if (word == "|") {
            Require(steps.size() % stepsPerBar == 0, "A bar of the wrong length", line);
        } else {
            steps.push_back(word);
        }
    }
    return steps;
}

}  // namespace

int Harmony::Bars() const {
    return static_cast<int>(Split(chords, ' ').size());
}

std::vector<Note> ReadLine(std::string_view line, const Harmony& harmony) {
    const Words steps = StepsOf(line, harmony.stepsPerBar);
    const int length = static_cast<int>(steps.size());
    const int total = harmony.chords.empty() ? length : harmony.Bars() * harmony.stepsPerBar;
    // Six steps don't fit 64, since 4 are left over. Testing for an empty line first avoids a
    // division by zero.
    Require(length > 0 && total % length == 0, "The line doesn't fit its chords", line);

    std::vector<Note> notes;
    for (int step = 0; step < total; ++step) {
        const std::string_view word = steps[step % length];
        if (word == "." || word == "_") continue;
        // A hold runs on into the next repeat, but not past the last step. In ". . 1 ." the 1
        // lasts 4 steps, or 2 in the last repeat.
        int held = 1;
        while (step + held < total && steps[(step + held) % length] == ".") ++held;
        for (const std::string_view part : Split(word, '+'))
            notes.push_back({step, held, HertzOf(part, step, harmony)});
    }
    return notes;
}

Signal Play(Instrument instrument, std::string_view line, double step) {
    Signal sound;
    for (const Note& note : ReadLine(line))
        sound.Add(instrument(note.hertz, note.steps * step), note.step * step);
    return sound;
}

}  // namespace synth
