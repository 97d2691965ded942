/*
 * Builds the game's short effects by layering struck tones, gliding blips, puffs of noise and a
 * few notes. Signals are added with +, scaled with * and delayed with After, so each expression
 * reads as a list of layers with their gains and start times in seconds. The longer ones have
 * functions of their own, and Effects pairs every sound with its path and target loudness as a
 * recipe of one channel.
 */
#include <cmath>

#include "catalogue.h"
#include "synth/reverb.h"
#include "synth/score.h"

namespace sounds {
namespace {

using namespace synth;

Signal BallOnFloor() {
    return Struck(185, {{1, 1, 0.04}, {1.9, 0.8, 0.03}, {3.3, 0.55, 0.02}, {5.6, 0.3, 0.011}}, 0.001) +
           Blip(130, 70, 0.04) * 0.6 + Puff(1300, 0.008) * 0.4;
}

Signal BallOnPipe() {
    return Struck(
               310,
               {{1, 1, 0.12}, {1.01, 0.3, 0.14}, {2.76, 0.5, 0.08}, {5.4, 0.22, 0.04}, {8.9, 0.08, 0.02}}) +
           Blip(170, 120, 0.03) * 0.6;
}

Signal Crate() {
    const Signal knock = Struck(140, {{1, 1, 0.05}, {1.7, 0.9, 0.045}, {2.9, 0.7, 0.03}, {4.7, 0.4, 0.02}});
    // The wood block comes 0.055 seconds late and at 0.3, so it is heard as a small second knock
    // behind the main one.
    return knock + Puff(700, 0.02) * 0.6 + WoodBlock(390, 0).After(0.055) * 0.3;
}

Signal Stone() {
    return Struck(610, {{1, 0.6, 0.014}, {1.67, 0.6, 0.011}, {2.83, 0.4, 0.007}}, 0.001) +
           Blip(120, 75, 0.035) + Puff(1900, 0.03) * 0.35;
}

// A spring whose trembling dies down as its pitch rises.
Signal Boing() {
    const Curve rise = Glide(150, 400, 0.22);
    const Curve tremble = Wobble(1, 1, 17);
    // Subtracting 1 leaves only the swing of the wobble, which then fades with time: its depth is
    // 0.2 at the start and about 0.08 after 0.22 seconds. The curves are captured by value, so the
    // lambda refers to no locals.
    const auto hertz = [=](double time) {
        return rise(time) * (1 + 0.2 * (tremble(time) - 1) * std::exp(-4 * time));
    };
    // The envelope multiplies the tone alone; the blip is added afterwards and keeps its own
    // shape.
    return Tone(0.7, hertz, {1, 0.45, 0.2, 0.08}) * Strike(0.006, 0.13) + Blip(120, 70, 0.035) * 0.7;
}

Signal Shards(int count, double spacing) {
    Signal shards;
    for (int index = 0; index < count; ++index) {
        // Sines of the index stand in for random numbers, so every run gives the same shards. The
        // pitches stay between 1800 and 4000 hertz.
        const double hertz = 2900 + 1100 * std::sin(index * 2.4);
        // Each shard strays from its slot by at most 0.4 of the spacing, so the order is kept and
        // no start time is negative.
        const double at = spacing * (index + 0.4 * std::sin(index * 5.1));
        // Each shard has 0.84 of the gain of the one before, so the last of 14 is down to about a
        // tenth.
        shards.Add(Struck(hertz, {{1, 1, 0.035}, {1.53, 0.5, 0.02}}, 0.001), at, std::pow(0.84, index));
    }
    return shards;
}

Signal Splash() {
    // Two quieter blips at 0.19 and 0.31 seconds follow the main splash as drops.
    return Blip(190, 520, 0.04) + Puff(Glide(2200, 700, 0.5), 0.12, 0.03) * 0.9 +
           Blip(500, 1100, 0.018).After(0.19) * 0.3 + Blip(700, 1500, 0.014).After(0.31) * 0.2;
}

Signal Munch() {
    const auto bite = [](double hertz) {
        // The blip's pitches follow the bite's: 1500 gives 375 and about 214 hertz.
        return Puff(hertz, 0.02, 0.005) + Blip(hertz / 4, hertz / 7, 0.02) * 0.6;
    };
    return bite(1500) + bite(1150).After(0.15) + Blip(260, 420, 0.03).After(0.33) * 0.6;
}

// A toy's falling wail.
Signal Wail() {
    const Signal voice = Tone(0.8, Wobble(Glide(700, 330, 0.8), 0.03, 8), {1, 0.7, 0.5, 0.3, 0.15});
    // Two band-passes side by side hold their resonances at 850 and 1300 hertz while the pitch
    // glides beneath them, which lends the tone the colour of a vowel.
    return (voice.BandPass(850, 2) + voice.BandPass(1300, 3)) * Hold(0.05, 0.4, 0.4);
}

}  // namespace

std::vector<Recipe> Effects() {
    // Within a recipe only the ratios between layers count: the finished sum is scaled to the
    // decibels given, or to less where its peak would pass the writer's limit.
    return {
        {"click", -19, {Blip(520, 900, 0.014) + WoodBlock(1250, 0) * 0.25}},
        {"Button", -19, {WoodBlock(784, 0) + Blip(400, 330, 0.015) * 0.5}},
        {"window_open", -22, {Whoosh(500, 1800, 0.16) * 0.6 + Blip(390, 660, 0.03).After(0.05)}},
        {"window_close", -23, {Whoosh(1500, 450, 0.14) * 0.6 + Blip(560, 330, 0.026).After(0.03)}},

        // The game scales impacts down by their force, so they are made loud.
        {"Collision_Floor", -12, {BallOnFloor()}},
        {"Collision_Pipe", -12, {BallOnPipe()}},
        {"Collision_Objects",
         -14,
         {WoodBlock(430, 0) + Blip(250, 170, 0.035) * 0.8 + Puff(1700, 0.006) * 0.3}},
        {"box_hit", -12, {Crate()}},
        {"stone_hit", -13, {Stone()}},
        {"bullet_hit", -14, {Blip(430, 190, 0.04) + Blip(900, 420, 0.015) * 0.35}},
        {"hinge_knock",
         -15,
         {WoodBlock(300, 0) + WoodBlock(520, 0).After(0.04) * 0.6 + Blip(110, 80, 0.04) * 0.5}},

        {"Trampoline", -11, {Boing()}},
        {"launcher_shot", -13, {Blip(330, 85, 0.045) + Puff(Glide(1600, 350, 0.25), 0.06, 0.003) * 0.8}},
        {"platform_vanish",
         -19,
         {InRoom(Whoosh(2600, 500, 0.35) + Play(MusicBox, "A5 E5 C5", 0.05) * Strike(0.01, 0.2) * 0.4)}},
        {"game_button",
         -13,
         {InRoom(WoodBlock(340, 0) + Blip(180, 110, 0.03) + Play(Bell, "_ D5+A5", 0.09) * 0.4)}},

        {"samples/BoxingEnter", -16, {Struck(740, {{1, 1, 0.25}, {2.32, 0.5, 0.16}, {3.9, 0.2, 0.08}})}},
        {"samples/FoodEat", -18, {Munch()}},
        {"samples/GlassBreak", -19, {InRoom(Shards(14, 0.03) + Puff(3800, 0.05))}},
        {"samples/GlassCrack", -22, {Shards(3, 0.022) * Strike(0.001, 0.05) + Puff(3000, 0.007)}},
        {"samples/Jump", -17, {Tone(0.25, Glide(260, 720, 0.16), {1, 0.2, 0.1}) * Hold(0.01, 0.08, 0.15)}},
        {"samples/JumpToWater", -16, {Splash()}},
        {"samples/Punch1", -14, {Blip(190, 60, 0.04) + Puff(800, 0.025)}},
        {"samples/Punch2",
         -14,
         {Whoosh(500, 1400, 0.1) * 0.4 + (Blip(240, 80, 0.03) + Puff(1300, 0.02)).After(0.07)}},
        {"samples/Scream", -18, {Wail()}},
    };
}

}  // namespace sounds
