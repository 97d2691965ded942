#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace engine {

// A window onto larger content, which a finger drags and flings. The content's position is the scroll
// position, and may be set directly. Its object wants a RectMask, and a touch target to catch drags in gaps.
class ScrollView : public Widget, public DragListener {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<LayoutRect> content;
    bool horizontal = false;
    bool vertical = true;
    // The share of a fling's speed that is left after a second; 0 for no inertia.
    float decelerationRate = 0.135f;
    // Roughly the seconds in which overshoot springs back; 0 makes the ends hard.
    float elasticity = 0.1f;
    // Units a second, on real time.
    Vec2 velocity;

    // 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }
    bool IsDragging() const { return isDragging; }

    void OnDragPossible(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void SetNormalized(int axis, float normalized);
    // In the window's units, and at least as large as the window.
    Rect ContentBounds() const;
    // How far past its ends the content would be after a further move.
    Vec2 Overshoot(Vec2 move = {}) const;
    void Move(Vec2 move);
    // One axis's move in a frame without a finger.
    float Glide(float& speed, float overshoot, float seconds) const;

    bool isDragging = false;
    Vec2 grip;          // from the finger to the content's corner
    Vec2 draggedSince;  // the last late update
};

}  // namespace engine
