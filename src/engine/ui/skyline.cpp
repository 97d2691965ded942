#include "engine/ui/skyline.h"

#include <algorithm>
#include <limits>

namespace engine {

Skyline::Skyline(int side) : side{side}, steps{{0, 0, side}} {}

std::optional<glm::ivec2> Skyline::Place(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > side || size.y > side) return std::nullopt;

    // The lowest place whose left edge is that of a step; the picture rests on the highest step it spans.
    size_t best = steps.size();
    int bestY = std::numeric_limits<int>::max();
    for (size_t first = 0; first < steps.size(); ++first) {
        const int left = steps[first].x;
        if (left + size.x > side) break;
        int y = 0;
        for (size_t step = first; step < steps.size() && steps[step].x < left + size.x; ++step)
            y = std::max(y, steps[step].y);
        if (y + size.y <= side && y < bestY) {
            best = first;
            bestY = y;
        }
    }
    if (best == steps.size()) return std::nullopt;

    // The new step covers the picture's width, which begins where steps[best] does; what lay under it goes.
    const int left = steps[best].x;
    const int right = left + size.x;
    std::vector<Step> after;
    after.reserve(steps.size() + 2);
    for (const Step& step : steps) {
        const int end = step.x + step.width;
        if (end <= left || step.x >= right) {
            after.push_back(step);
            continue;
        }
        if (step.x == left) after.push_back({left, bestY + size.y, size.x});
        if (end > right) after.push_back({right, step.y, end - right});
    }
    // Neighbours at one height become one step.
    steps.clear();
    for (const Step& step : after) {
        if (!steps.empty() && steps.back().y == step.y) {
            steps.back().width += step.width;
        } else {
            steps.push_back(step);
        }
    }
    return glm::ivec2{left, bestY};
}

}  // namespace engine
