#pragma once

#include <array>
#include <optional>

#include "engine/ui/scroll_view.h"
#include "framework/prelude.h"

namespace ui {

// Sits on the level map's scroll view: reports its movement, scrolls to a page, and tells what is in view.
class ScrollAreaController : public Component, public DragListener {
public:
    using ScrollAreaEventHandler = Event<>;

    // In each frame with movement; once at rest with no finger down; when a drag ends.
    static inline ScrollAreaEventHandler ScrollMovedEvent, ScrollArrivedEvent, ScrollDragEndEvent;
    static void FireScrollMovedEvent() { ScrollMovedEvent(); }
    static void FireScrollArrivedEvent() { ScrollArrivedEvent(); }
    static void FireScrollDragEndEvent() { ScrollDragEndEvent(); }

    static void Describe(Fields<ScrollAreaController>& fields);

    Ref<ScrollView> scrollRect;
    bool isScrolling = false;

    // The window's, in the world: bottom left, top left, top right, bottom right.
    const std::array<Vec3, 4>& GetCorners(bool recalculate);
    bool IsItemVisible(LayoutRect& item);

    // Positions run from 0 at the left end to 1 at the right. A page is centred, or with `closestVisible`
    // brought just inside the right edge.
    float GetScrollPositionForChild(LayoutRect& childRect, bool closestVisible) const;
    void ScrollHorizontalTo(float to) { scrollRect->SetHorizontalPosition(to); }
    void ScrollHorizontalToChild(LayoutRect& childRect, bool closestVisible);
    void ScrollHorizontalLerpToChild(LayoutRect& childRect, bool closestVisible);

    void OnBeginDrag(const PointerEvent&) override { isDrag = true; }
    void OnEndDrag(const PointerEvent&) override;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { isDrag = false; }
    void LateUpdate() override;
    void ApproachTarget();

    Ref<LayoutRect> rectTransform;
    std::optional<std::array<Vec3, 4>> worldCorners;
    Vec3 contentPosition;
    float scrollTargetPosition = 0;
    bool scrollToTargetPosition = false;
    bool wasScrolling = false;
    bool isDrag = false;
};

// Keeps one of the level map's drawing layers lined up with the scrolled content.
class ScrollLayer : public Component {
public:
    static void Describe(Fields<ScrollLayer>& fields);

    // Gives `layer` the size and the place of `content`.
    static void Align(LayoutRect& layer, LayoutRect& content);

private:
    void Awake() override { rectTransform = LayoutRect::Of(object); }
    void Start() override;

    Ref<LayoutRect> rectTransform;
    Ref<LayoutRect> scrollContent;
};

}  // namespace ui
