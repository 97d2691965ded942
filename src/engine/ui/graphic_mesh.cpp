/*
 * Brings every widget's layout up to date, then walks the graphics to be drawn and lets each
 * visible one fill a mesh of its own. The mesh takes its axes, origin, tint and clip from the
 * graphic's object and surroundings when it is made. Rectangles arrive in the object's units, are
 * cut to the wedges in force, and are turned into overlay positions only when they are emitted.
 */
#include "engine/ui/graphic_mesh.h"

#include "engine/core/faults.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kSmallestAnimatedScale = 0.25f;

// The next power of the square root of two.
float CoarseScale(float scale) {
    // Rounding up keeps pictures at least as fine as the scale asks: 1.1 gives ceil(0.275) / 2 =
    // 0.5, so 1.41. The lower limit also keeps zero out of the logarithm.
    return std::exp2(std::ceil(2 * std::log2(std::max(scale, kSmallestAnimatedScale))) / 2);
}

// Keeps the part of a convex polygon on the side of the line that `inwards` points to, with its
// corners in order.
std::vector<OverlayVertex> Cut(const std::vector<OverlayVertex>& polygon, Vec2 through, Vec2 inwards) {
    std::vector<OverlayVertex> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const OverlayVertex& from = polygon[index];
        const OverlayVertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - through, inwards);
        const float toDepth = glm::dot(to.position - through, inwards);
        if (fromDepth >= 0) kept.push_back(from);
        // A corner right on the line was kept above already. Past this test the depths have
        // opposite signs, so the division can't be by zero: depths 3 and -1 give t = 0.75.
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    return kept;
}

}  // namespace

void GraphicMesh::DrawAll(Overlay& overlay, const Camera* camera) {
    Widget::ArrangeAll();
    for (const PlacedGraphic& placed : CollectGraphics(camera)) {
        if (!placed.IsVisible()) continue;
        GraphicMesh mesh{overlay, placed};
        Faults::Guard(*placed.graphic, [&] { placed.graphic->FillMesh(mesh); });
    }
}

GraphicMesh::GraphicMesh(Overlay& overlay, const PlacedGraphic& placed)
    : overlay(overlay), tint(placed.surroundings.tint) {
    const Surroundings& surroundings = placed.surroundings;
    Graphic& graphic = *placed.graphic;
    style.isGrey = graphic.grey || surroundings.grey;
    if (surroundings.isMasked) style.clip = surroundings.clip;

    const Mat4& matrix = graphic.object.LocalToWorld();
    axes = glm::mat2{matrix} * surroundings.pressScale;
    origin = Vec2{matrix[3]} * surroundings.pressScale + surroundings.pressShift;

    const float scale = graphic.WorldUnit();
    // Judged once a frame. A second drawing in the same frame, for another camera, would otherwise
    // compare the scale with itself and find it at rest.
    if (graphic.drawnFrame != Time::FrameCount()) {
        graphic.isScaling = graphic.drawnFrame == Time::FrameCount() - 1 &&
                            std::abs(graphic.drawnScale - scale) > scale * 1e-5f;
        graphic.drawnScale = scale;
        graphic.drawnFrame = Time::FrameCount();
    }
    const bool isScaling = graphic.isScaling;
    pixelsPerUnit = isScaling ? CoarseScale(scale) : scale;
    // Snap divides by both diagonal elements, so neither may be zero, and the others must be zero
    // for that to undo the axes.
    snaps = !isScaling && surroundings.pressScale == 1 && axes[0].y == 0 && axes[1].x == 0 &&
            axes[0].x * axes[1].y != 0;
}

Vec2 GraphicMesh::Snap(Vec2 point) const {
    if (!snaps) return point;
    // Halves are common, and must not go either way with the rounding errors.
    const Vec2 pixel = glm::floor(axes * point + origin + 0.51f);
    return (pixel - origin) / Vec2{axes[0].x, axes[1].y};
}

void GraphicMesh::AddRect(const Rect& rect, Color color, const Asset<const Texture>& texture,
                          const Rect& uv) {
    if (rect.IsEmpty()) return;
    style.texture = texture;
    color = color * tint;
    OverlayVertex corners[] = {
        {rect.min, uv.min, color},
        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
        {rect.max, uv.max, color},
        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
    };
    if (wedges.empty()) return Emit(corners);
    for (const Wedge& wedge : wedges) {
        std::vector<OverlayVertex> part(std::begin(corners), std::end(corners));
        // Each wedge starts from the whole rectangle, and its two cuts leave what is inside both
        // lines. Overlapping wedges would draw their common part twice, which shows in translucent
        // colours.
        for (const Vec2& inwards : wedge.inwards) part = Cut(part, wedge.apex, inwards);
        Emit(part);
    }
}

void GraphicMesh::Emit(std::span<OverlayVertex> corners) {
    for (OverlayVertex& corner : corners) corner.position = axes * corner.position + origin;
    overlay.AddPolygon(style, corners);
}

}  // namespace engine
