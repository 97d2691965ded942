#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A small generator that gives the same numbers for the same seed on every platform.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    // In [0, 1).
    float Value();
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    // From `low` up to but without `high`; `low` when that range is empty.
    int RangeInt(int low, int high);
    Vec2 InsideUnitCircle() { return InsideUnitBall(0); }
    Vec3 InsideUnitSphere() { return InsideUnitBall(1); }

private:
    Vec3 InsideUnitBall(float depth);

    std::uint64_t state;
};

// Puts the items in an order of which each is equally likely. Unlike std::shuffle, it is the same on every
// platform.
template <class T>
void Shuffle(std::vector<T>& items, RandomStream& chance) {
    for (int left = static_cast<int>(items.size()); left > 1; --left)
        std::swap(items[left - 1], items[chance.RangeInt(0, left)]);
}

// The game's one source of chance, seeded at start-up. Main thread only.
RandomStream& Random();

}  // namespace engine
