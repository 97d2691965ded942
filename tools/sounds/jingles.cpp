/*
 * Builds the little melodies and coin sounds from strings of notes, each played by an instrument
 * at a fixed step and layered with blips, clinks and a sparkle. Parts that share a step line up
 * token by token, and delays given as multiples of that step keep additions in time if the tempo
 * is changed. Jingles collects them as recipes of one channel and puts them all into the same room
 * at the end.
 */
#include "catalogue.h"
#include "synth/reverb.h"
#include "synth/score.h"

namespace sounds {
namespace {

using namespace synth;

// Cut short, for the sounds that come in quick succession.
Signal Damped(const Signal& sound, double decay) {
    // One envelope spans the whole phrase, so its later notes come out weaker than the first.
    return sound * Strike(0.001, decay);
}

Signal Clink(double hertz) {
    return Struck(hertz, {{1, 1, 0.04}, {1.5, 0.35, 0.03}, {2.76, 0.15, 0.015}}, 0.001);
}

Signal Sparkle(double at) {
    // Damping comes before the delay, so the fade starts with the sparkle's first note and not
    // with the jingle. The six notes start within 0.225 seconds.
    return Damped(Play(MusicBox, "C7 G6 E7 A6 D7 G7", 0.045), 0.25).After(at) * 0.25;
}

Signal Victory() {
    constexpr double kStep = 0.12;
    // Every token takes one step, a dot included, so all four parts reach their last chord or note
    // on step 8, at 0.96 seconds. The sparkle follows one step later, at 1.08.
    return Play(Marimba, "E5 G5 C6 . A5 C6 D6 . C6+E6", kStep) +
           Play(Flute, "E5 G5 C6 . A5 C6 D6 . E6 . . . .", kStep) * 0.5 +
           Play(Pluck, "C4+E4+G4 . . . F4+A4 . G4+B4 . C4+G4+C5 . . . . .", kStep) * 0.5 +
           Play(Bass, "C3 . . . F2 . G2 . C3 . . . . .", kStep) * 0.5 + Sparkle(9 * kStep);
}

Signal Congratulation() {
    constexpr double kStep = 0.09;
    // The bell's closing chord falls on step 6, at 0.54 seconds, and the sparkle on step 7, at
    // 0.63.
    return Play(Bell, "G5 G5 A5 . G5 . C6+E6+G6", kStep) * 0.6 +
           Play(Pad, "_ _ _ _ C4+G4+E5 . . . . . . .", kStep) * 0.3 + Sparkle(7 * kStep);
}

// More a shrug than a dirge.
Signal Loss() {
    constexpr double kStep = 0.2;
    // The sigh slides down by about a semitone, from 330 to 311 hertz, and starts at 0.6 seconds
    // together with the last marimba chord and the low bass note.
    const Signal sigh =
        Tone(0.8, Wobble(Glide(330, 311, 0.8), 0.008, 6), {1, 0.3, 0.1}) * Hold(0.04, 0.3, 0.5);
    return Play(Marimba, "D5 C5 A4 A3+E4", kStep) + Play(Bass, "F3 . . A2 . . .", kStep) * 0.4 +
           sigh.After(3 * kStep) * 0.25;
}

Signal Finish() {
    // The run's last note starts at 0.275 seconds, before the bell chord at 0.36 and the sparkle
    // at 0.42. A lone chord has no next token to wait for, so its step can be 0.
    return Whoosh(400, 3000, 0.45) * 0.5 + Play(Marimba, "C5 D5 E5 G5 A5 C6", 0.055) * 0.6 +
           Play(Bell, "C5+G5+E6", 0).After(0.36) * 0.5 + Sparkle(0.42);
}

Signal Respawn() {
    // The blip and the last note overlap the end of the 0.26-second sweep, which leaves no gap.
    // The blip's 1047 hertz is the pitch of C6, the note that the music box then plays.
    return Sine(0.26, Wobble(Glide(260, 780, 0.24), 0.03, 28)) * Swell(0.26) * 0.6 +
           Blip(500, 1047, 0.03).After(0.19) + Damped(Play(MusicBox, "C6", 0), 0.2).After(0.22) * 0.4;
}

Signal Prize() {
    const Signal run = Play(MusicBox, "_ C5 E5 G5 C6 E6 G6", 0.045) * Hold(0.001, 0.4, 1);
    return Blip(260, 620, 0.03) + run * 0.5 + Sparkle(0.33);
}

Signal Unlock() {
    return WoodBlock(950, 0) * 0.7 + WoodBlock(620, 0).After(0.05) + Play(Marimba, "_ _ G5 D6", 0.06) * 0.6;
}

}  // namespace

std::vector<Recipe> Jingles() {
    std::vector<Recipe> jingles{
        {"collectcoin", -18, {Damped(Play(Bell, "G6 C7", 0.055), 0.2)}},
        {"collect_coin", -18, {Damped(Play(MusicBox, "E6 G6 D7", 0.04), 0.16)}},
        {"sfx_coin", -20, {Clink(1760) + Clink(2349).After(0.06) * 0.8 + Clink(2093).After(0.1) * 0.5}},
        {"money", -24, {Clink(2093) + Clink(2637).After(0.025) * 0.5}},
        {"point", -18, {Damped(Play(Bell, "A5+E6", 0), 0.25) + Blip(440, 880, 0.015) * 0.6}},
        {"life", -17, {Blip(330, 660, 0.025) * 0.7 + Damped(Play(Marimba, "E5 A5", 0.06), 0.3)}},
        {"life_minus", -18, {Blip(440, 220, 0.06) * 0.7 + Damped(Play(Marimba, "A4 E4", 0.1), 0.35)}},
        {"wildcard", -18, {Whoosh(1200, 3500, 0.09) * 0.6 + Damped(Play(Pluck, "_ D5 G5 D6", 0.04), 0.3)}},

        {"key", -15, {Clink(3136) * 0.3 + Play(Bell, "D6 A5 D6 . G6+D6", 0.06) * 0.6 + Sparkle(0.28)}},
        {"checkpoint", -14, {Play(Marimba, "G4+G5 C5+C6 E5", 0.085) + Play(Bell, "_ _ E6+G6", 0.085) * 0.4}},
        {"respawn", -17, {Respawn()}},
        {"enter_level_end", -13, {Finish()}},
        {"prize_collect", -14, {Prize()}},
        {"purchased", -15, {Puff(3000, 0.02) * 0.6 + Clink(1568) * 0.6 + Play(Bell, "_ C6 E6+C7", 0.075)}},
        {"unlock_level", -17, {Unlock()}},
        {"victory", -13, {Victory()}},
        {"sfx_congrat", -14, {Congratulation()}},
        {"lose", -12, {Loss()}},

        {"samples/Checkpoint", -16, {Play(Pluck, "G4 D5 G5 . .", 0.08)}},
        {"samples/LevelEndEnter", -15, {Play(Pluck, "C4 G4 C5 E5 G5 C6 . . .", 0.06)}},
        {"samples/Respawn", -18, {Blip(260, 520, 0.04) + Blip(390, 780, 0.04).After(0.1)}},
        {"samples/Lose", -17, {Play(Flute, "G4 E4 D4 A3 . .", 0.16)}},
        {"samples/Victory", -15, {Play(Marimba, "C5 C5 G5 . E5 A5 G5+C6", 0.11)}},
        {"samples/unlock_item", -17, {WoodBlock(700, 0) + Play(MusicBox, "_ A5 C6 E6", 0.06) * 0.6}},
    };
    // The room is added here once for all, so a recipe above that called InRoom itself would get
    // it twice. Only the first channel is treated, which suffices while each jingle has just one.
    for (Recipe& jingle : jingles) jingle.channels[0] = InRoom(jingle.channels[0]);
    return jingles;
}

}  // namespace sounds
