#include "engine/ui/skyline.h"

#include <random>

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Placed {
    glm::ivec2 corner, size;

    bool Overlaps(const Placed& other) const {
        return corner.x < other.corner.x + other.size.x && other.corner.x < corner.x + size.x &&
               corner.y < other.corner.y + other.size.y && other.corner.y < corner.y + size.y;
    }
};

TEST(SkylineTest, ShortPicturesSitBesideTallOnesAndNothingOverlaps) {
    Skyline skyline{100};
    EXPECT_EQ(skyline.Place({60, 50}), glm::ivec2(0, 0));
    EXPECT_EQ(skyline.Place({40, 10}), glm::ivec2(60, 0));
    EXPECT_EQ(skyline.Place({40, 10}), glm::ivec2(60, 10));
    // Too wide for the gap beside the tall one: it goes on top of the lowest run that is wide enough.
    EXPECT_EQ(skyline.Place({70, 10}), glm::ivec2(0, 50));
    EXPECT_EQ(skyline.Place({101, 1}), std::nullopt);
    EXPECT_EQ(skyline.Place({0, 5}), std::nullopt);

    // Random sizes until it is full: every place lies inside and apart, and most of the square is used.
    std::mt19937 random{7};
    std::uniform_int_distribution<int> side{4, 40};
    Skyline full{512};
    std::vector<Placed> placed;
    int area = 0, misses = 0;
    while (misses < 50) {
        const glm::ivec2 size{side(random), side(random)};
        const std::optional<glm::ivec2> corner = full.Place(size);
        if (!corner) {
            ++misses;
            continue;
        }
        EXPECT_GE(corner->x, 0);
        EXPECT_GE(corner->y, 0);
        EXPECT_LE(corner->x + size.x, 512);
        EXPECT_LE(corner->y + size.y, 512);
        for (const Placed& other : placed) ASSERT_FALSE(other.Overlaps({*corner, size}));
        placed.push_back({*corner, size});
        area += size.x * size.y;
    }
    EXPECT_GT(area, 512 * 512 * 3 / 4);
}

}  // namespace
}  // namespace engine
