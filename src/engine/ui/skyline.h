#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Packs rectangles into a square, each as low as it goes and then as far left: the packed area's top edge is
// kept as a row of steps, so a short picture can sit beside a tall one instead of opening a row of its own.
class Skyline {
public:
    explicit Skyline(int side);

    int Side() const { return side; }
    // The bottom left corner of a place for that size, now taken; none if the square has no room for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Step {
        int x, y, width;
    };

    int side;
    std::vector<Step> steps;  // left to right, covering the width
};

}  // namespace engine
