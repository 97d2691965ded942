#pragma once

#include "drive/driver.h"
#include "drive/pilot/hands.h"

namespace drive {

// How the pilot is to play.
struct PilotOrders {
    double limitSeconds = 300;
    // Hands::Human() for one that plays no better than a person.
    Hands hands;
    // The usual error of its strokes: 0.1 for a tenth.
    float noise = 0;
    std::uint64_t seed = 1;
    // It gives up after that many deaths.
    int mostDeaths = INT32_MAX;
    // It leaves the main line wherever a piece's hints name a short cut.
    bool takesShortCuts = false;
    // Writes a line for every stroke to standard error, for level designers.
    bool traces = false;
    // Called after every frame, with the seconds so far.
    std::function<void(double)> onFrame;
};

// How it went.
struct PilotReport {
    bool finished = false;
    double seconds = 0;
    // For each death, where the ball last had ground under it.
    std::vector<Vec3> falls;
};

// Plays the level in progress as a person could: with one finger, through the real touch path. It reads the
// world and the level's route, and never writes to the ball or the game. Throws when no level is in progress.
PilotReport RunPilot(Driver& driver, const PilotOrders& orders = {});

}  // namespace drive
