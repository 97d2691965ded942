#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace drive {

using namespace engine;

// Foresees something that repeats itself, the way a player does: by having watched it go round.
class Rhythm {
public:
    static constexpr int kSamplesPerSecond = 30;

    void Observe(Vec3 sample);
    bool HasVaried() const { return hasVaried; }
    std::optional<Vec3> Latest() const {
        return samples.empty() ? std::nullopt : std::optional{samples.back()};
    }
    // None until the pattern has been seen to repeat.
    std::optional<Vec3> Foresee(float secondsAhead) const;

private:
    int FindPeriod() const;
    // How badly the latest samples match those one period earlier: 0 is perfect, 1 no better than chance.
    float Mismatch(int period) const;

    std::vector<Vec3> samples;  // since the first change
    bool hasVaried = false;
    mutable int period = 0;  // in samples; 0 while unknown
    mutable size_t nextSearch = 0;
};

}  // namespace drive
