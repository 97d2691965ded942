/*
 * Steps one 64-bit state through a fixed sequence and shapes each draw into a float, an integer or
 * a point, so the number and order of calls decide every later result.
 */
#include "engine/core/random.h"

namespace engine {

std::uint64_t RandomStream::Bits() {
    // The SplitMix64 sequence.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomStream::RangeInt(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, as the span from INT_MIN to INT_MAX overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

Vec3 RandomStream::InsideUnitBall(float depth) {
    while (true) {
        // Braces fix the order of the three draws; a depth of 0 still uses up the third.
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-depth, depth)};
        if (SquaredLength(point) <= 1) return point;
    }
}

RandomStream& Random() {
    static RandomStream stream{1};
    return stream;
}

}  // namespace engine
