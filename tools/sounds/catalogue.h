#pragma once

#include <string>

#include "synth/signal.h"

namespace sounds {

// A clip before it is brought to its level.
struct Recipe {
    std::string path;  // under the sounds folder, without the extension
    double decibels;   // the loudness of an effect's loudest tenth of a second, or of a whole loop
    std::vector<synth::Signal> channels;
};

// Things that are touched, hit or thrown.
std::vector<Recipe> Effects();
// Rewards and events, in a few notes of C major, which suit every piece of the music.
std::vector<Recipe> Jingles();
// Rolling and machinery.
std::vector<Recipe> Loops();
std::vector<Recipe> Music();

}  // namespace sounds
