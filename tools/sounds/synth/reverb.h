#pragma once

#include <array>

#include "synth/signal.h"

namespace synth {

// The left and right echo of a soft room, without the sound itself. It dies away in `seconds`.
std::array<Signal, 2> Reverb(const Signal& sound, double seconds);

// The sound with a little of a small room about it.
Signal InRoom(const Signal& sound, double amount = 0.25);

}  // namespace synth
