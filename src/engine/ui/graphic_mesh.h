#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

// Takes one graphic's shapes, in its object's own units, to the overlay.
class GraphicMesh {
public:
    // What lies on the inner side of two lines through `apex`.
    struct Wedge {
        Vec2 apex;
        Vec2 inwards[2];
    };

    // Adds the whole interface of the screen, or of a camera.
    static void DrawAll(Overlay& overlay, const Camera* camera);

    // The resolution to make pictures at. While the graphic's scale is animated this moves in coarse steps.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // The nearest corner of a pixel, if the graphic is upright and at rest.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }

    // From now on shapes are cut to these wedges, which mustn't overlap.
    void KeepOnly(std::vector<Wedge> parts) { wedges = std::move(parts); }
    void AddRect(const Rect& rect, Color color, const Asset<const Texture>& texture = nullptr,
                 const Rect& uv = {{0, 0}, {1, 1}});

private:
    GraphicMesh(Overlay& overlay, const PlacedGraphic& placed);

    void Emit(std::span<OverlayVertex> corners);

    Overlay& overlay;
    OverlayStyle style;
    Color tint;
    glm::mat2 axes;
    Vec2 origin;
    float pixelsPerUnit;
    bool snaps;
    std::vector<Wedge> wedges;
};

}  // namespace engine
