/*
 * Gathers triangles into one vertex list and one index list, cut into batches by style. Append
 * counts a shape's indices into its batch before the caller pushes them, so a caller must add
 * exactly as many as it announced.
 */
#include "engine/render/overlay.h"

namespace engine {

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                           std::span<const std::uint32_t> triangles) {
    const std::uint32_t first = Append(style, corners, triangles.size());
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
}

void Overlay::AddPolygon(const OverlayStyle& style, std::span<const OverlayVertex> corners) {
    if (corners.size() < 3) return;
    // A fan around the first corner: a quad announces (4 - 2) * 3 = 6 indices, for the corners 0,
    // 1, 2 and 0, 2, 3.
    const std::uint32_t first = Append(style, corners, (corners.size() - 2) * 3);
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void Overlay::AddRect(const OverlayStyle& style, const Rect& rect, Color color, const Rect& uv) {
    const OverlayVertex corners[] = {
        {rect.min, uv.min, color},
        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
        {rect.max, uv.max, color},
        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
    };
    AddPolygon(style, corners);
}

std::uint32_t Overlay::Append(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                              size_t indexCount) {
    // Only the latest batch can be continued, as joining an earlier one would change the blending
    // order: styles A, B, A make three batches.
    if (batches.empty() || batches.back().style != style) batches.push_back({style, indices.size()});
    batches.back().indexCount += indexCount;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return first;
}

}  // namespace engine
