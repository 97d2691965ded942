#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace engine {

// The part of its parent that a rectangle hangs on, in fractions. In a file it is [x, y], [minX, minY, maxX,
// maxY] or a name: center, left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, stretch, the
// bands stretchTop, stretchMiddle, stretchBottom, and the columns stretchLeft, stretchCenter, stretchRight.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Stretch() { return {Vec2{0}, Vec2{1}}; }
    static Anchors Read(const Json& json);

    Vec2 Center() const { return (min + max) / 2.f; }
    bool operator==(const Anchors&) const = default;
};

// Where content sits in a rectangle, in fractions from the bottom left. Written like an anchor point.
struct Alignment {
    Vec2 point{0.5f};

    static Alignment Read(const Json& json) { return {Anchors::Read(json).Center()}; }

    Rect Place(Vec2 size, const Rect& area) const;
};

// Distances inwards from a rectangle's edges. In a file: [left, bottom, right, top], or one number for all.
struct Insets {
    Vec2 min;  // left, bottom
    Vec2 max;  // right, top

    static Insets Read(const Json& json);

    Vec2 Total() const { return min + max; }
    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};

// A rectangle laid out inside its parent's. Its pivot is the object's origin, so changing the anchored
// position moves the object, and moving the object changes the anchored position. Changes apply at once.
class LayoutRect final : public Component {
public:
    static void Describe(Fields<LayoutRect>& fields);

    // The object's rectangle. One that has none gets one that fills its parent's.
    static LayoutRect& Of(Object& object);

    Anchors GetAnchors() const { return anchors; }
    void SetAnchors(Anchors value);
    // Unless it is set, the pivot is the anchors' centre.
    Vec2 Pivot() const { return pivot.value_or(anchors.Center()); }
    void SetPivot(Vec2 value);

    // The pivot's distance from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    // The size beyond the anchors' span: the size itself where they are a point.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 value);
    // The bottom left and top right corners' distances from their anchors.
    Vec2 OffsetMin() { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot, in the object's own units.
    const Rect& LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();
    // The box around the corners: screen pixels, on a screen canvas.
    Rect WorldRect();

    // Rises whenever any rectangle is resized, so that layout can tell when it has settled.
    static std::uint64_t Revision() { return revision; }

private:
    // A copy needs both to notice that its object was moved.
    struct Position {
        Vec2 anchored;
        Vec2 local;  // what the object was last given

        static Position Read(const Json& json) { return {ReadAs<Vec2>(json), {}}; }
    };

    void OnEnable() override { Settle(); }
    void OnRearranged() override { Settle(); }

    // Catches up with what was done to the object: its placing, a move or a new parent.
    void Settle();
    void ApplyMargins();
    void Place();
    // In the parent's units.
    Rect AnchorSpan();
    Vec2 AnchorPoint();

    static inline std::uint64_t revision = 0;

    Anchors anchors;
    std::optional<Vec2> pivot;
    Position position;
    Vec2 sizeDelta;
    std::optional<Insets> margins;  // a file's way to give the offsets of stretched axes

    bool isPlaced = false;
    Ref<Object> parent;
    Rect rect;
};

}  // namespace engine
