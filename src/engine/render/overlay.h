#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

// A corner of an overlay's triangle, in pixels from the target's bottom left.
struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// What the triangles of one batch share.
struct OverlayStyle {
    Asset<const Texture> texture;  // empty for plain colour
    std::optional<Rect> clip;
    bool isGrey = false;

    bool operator==(const OverlayStyle&) const = default;
};

// Flat triangles that are blended over the finished picture, in the order in which they were added.
class Overlay {
public:
    // A run of indices that takes one draw call.
    struct Batch {
        OverlayStyle style;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    // Raised whenever a picture is drawn, for the interface to add itself: without a camera for the screen,
    // and with each camera that renders to a texture.
    static inline Event<Overlay&, const Camera*> collect;

    explicit Overlay(Vec2 size) : size(size) {}

    // The target's size in pixels. For the screen it is Screen::Size().
    Vec2 Size() const { return size; }

    // Three indices into `corners` for each triangle, wound either way.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                      std::span<const std::uint32_t> triangles);
    // A convex outline: a triangle, a quad or a fan.
    void AddPolygon(const OverlayStyle& style, std::span<const OverlayVertex> corners);
    void AddRect(const OverlayStyle& style, const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    // Answers the index of the first corner.
    std::uint32_t Append(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                         size_t indexCount);

    Vec2 size;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
