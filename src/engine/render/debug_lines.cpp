/*
 * Gathers coloured segments in one shared list that lasts a single frame. Adding and reading both
 * go through the same accessor, which empties the list on its first call in a new frame, so
 * nothing else has to clear it.
 */
#include "engine/render/debug_lines.h"

#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<DebugLines::Line>& Lines() {
    static Immortal<std::vector<DebugLines::Line>> lines;
    static std::int64_t frame = 0;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) lines->clear();
    return *lines;
}

}  // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color) {
    Lines().push_back({from, to, color});
}

void DebugLines::AddWireBox(const Bounds& box, Color color, const Mat4& localToWorld) {
    // Each bit of a corner's number picks its side along one axis.
    const auto corner = [&](int number) -> Vec3 {
        return localToWorld * Vec4{box.Min() + box.size * Vec3{number & 1, number >> 1 & 1, number >> 2}, 1};
    };
    // Linking a corner only to numbers with one more bit set gives each of the 12 edges once:
    // corner 0 starts lines to 1, 2 and 4, corner 5 only to 7, corner 7 none.
    for (int number = 0; number < 8; ++number) {
        for (const int bit : {1, 2, 4}) {
            if (!(number & bit)) Add(corner(number), corner(number | bit), color);
        }
    }
}

// The span looks into the shared list, so it holds only until the next Add, which may move the
// elements.
std::span<const DebugLines::Line> DebugLines::OfThisFrame() {
    return Lines();
}

}  // namespace engine
