#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// A ball dropped at 0 that comes to rest at 1, as four parabolas.
float Bounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
    const float time = t * 2.75f;
    const Arc* arc = kArcs;
    while (time > arc->end && arc != std::end(kArcs) - 1) ++arc;
    return 1 - arc->height + (time - arc->middle) * (time - arc->middle);
}

// The "in" form of each family, in the order of Ease. The other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    const int index = static_cast<int>(ease) - 1;
    if (t <= 0 || t >= 1 || index < 0 || ease > Ease::InOutBounce) return Clamp01(t);
    const auto easeIn = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return easeIn(t);
        case 1: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace engine
