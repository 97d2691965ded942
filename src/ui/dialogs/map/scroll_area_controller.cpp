/*
 * Follows the scrolled content frame by frame and tells listeners when it moves and when it comes
 * to rest. LateUpdate first takes a step towards a target, if one is set, then compares the
 * content's position with the last one seen. Map pages answer the moved event by testing
 * themselves against the cached window corners, and scroll layers answer it by copying the
 * content's size and position.
 */
#include "ui/dialogs/map/scroll_area_controller.h"

#include "engine/scene/field_types.h"
#include "engine/ui/image.h"

namespace ui {
namespace {

constexpr float kApproachRate = 6;  // a second
// In scroll positions, which run from 0 to 1, not in pixels.
constexpr float kCloseEnough = 0.01f;

}  // namespace

void ScrollAreaController::Describe(Fields<ScrollAreaController>& fields) {
    fields.Add("isScrolling", &ScrollAreaController::isScrolling);
}

void ScrollAreaController::Awake() {
    scrollRect = object.Get<ScrollView>();
    rectTransform = LayoutRect::Of(object);
    if (const Ref<Image> background = object.Get<Image>()) background->color = Color::Clear();
}

void ScrollAreaController::Start() {
    if (const Ref<Image> image = scrollRect->content->object.Get<Image>()) image->Remove();
}

// Keeps the corners between calls, since many items are tested against them for one movement.
const std::array<Vec3, 4>& ScrollAreaController::GetCorners(bool recalculate) {
    if (recalculate || !worldCorners) worldCorners = rectTransform->WorldCorners();
    return *worldCorners;
}

bool ScrollAreaController::IsItemVisible(LayoutRect& item) {
    const std::array<Vec3, 4>& window = GetCorners(false);
    const Rect box = item.WorldRect();
    // Corner 0 gives the window's left edge and corner 2 its right. Touching an edge counts as
    // visible.
    return box.min.x <= window[2].x && box.max.x >= window[0].x;
}

// Expects a direct child of the content. With a window of 1000 and content of 3000 at scale 1, the
// range is 2000. A child 600 wide around x 1500 is centred at (1500 - 500) / 2000 = 0.5. For
// closestVisible its right edge, 1800, meets the window's, at 800 / 2000 = 0.4.
float ScrollAreaController::GetScrollPositionForChild(LayoutRect& childRect, bool closestVisible) const {
    LayoutRect& content = *scrollRect->content;
    const float scale = content.object.LocalScale().x;
    const float window = rectTransform->Size().x;
    const float range = scale * content.Size().x - window;
    // Content that fits the window can't scroll, and a range of 0 mustn't reach the division.
    if (range <= 0) return 0;

    const Rect page = childRect.LocalRect();
    const float origin = childRect.object.LocalPosition().x;
    const float hidden = closestVisible ? scale * (origin + page.max.x) - window
                                        : scale * (origin + page.Center().x) - window / 2;
    return Clamp01(hidden / range);
}

void ScrollAreaController::ScrollHorizontalToChild(LayoutRect& childRect, bool closestVisible) {
    ScrollHorizontalTo(GetScrollPositionForChild(childRect, closestVisible));
}

// Just sets the target, which is worked out once; LateUpdate does the moving.
void ScrollAreaController::ScrollHorizontalLerpToChild(LayoutRect& childRect, bool closestVisible) {
    scrollTargetPosition = GetScrollPositionForChild(childRect, closestVisible);
    scrollToTargetPosition = true;
}

void ScrollAreaController::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    FireScrollDragEndEvent();
}

void ScrollAreaController::LateUpdate() {
    if (scrollToTargetPosition) ApproachTarget();

    const Vec3 position = scrollRect->content->object.Position();
    isScrolling = position != contentPosition;
    if (isScrolling) {
        wasScrolling = true;
        contentPosition = position;
        // Resizing the game's window moves the content too.
        GetCorners(true);
        // Comes after the corners are refreshed, because listeners test their items against them.
        FireScrollMovedEvent();
    } else if (wasScrolling && !isDrag) {
        wasScrolling = false;
        // Fires once for each movement, at the first still frame. A finger that holds the content
        // still doesn't count as arrival.
        FireScrollArrivedEvent();
    }
}

// Covers a share of the remaining way, so it slows down as it nears. At 60 frames a second the
// share is 0.1: from 0 towards 0.5 the first step reaches 0.05. It stops within kCloseEnough,
// without a jump to the exact target.
void ScrollAreaController::ApproachTarget() {
    const float position =
        Lerp(scrollRect->NormalizedPosition().x, scrollTargetPosition, Time::Delta() * kApproachRate);
    ScrollHorizontalTo(position);
    scrollToTargetPosition = std::abs(position - scrollTargetPosition) >= kCloseEnough;
}

void ScrollLayer::Describe(Fields<ScrollLayer>& fields) {
    fields.Add("scrollContent", &ScrollLayer::scrollContent);
}

// Parts in a layer move with the pages because the layer copies the content's local position,
// which needs parents that share the same coordinates.
void ScrollLayer::Align(LayoutRect& layer, LayoutRect& content) {
    layer.SetSize(content.Size());
    layer.object.SetLocalPosition(content.object.LocalPosition());
}

void ScrollLayer::Start() {
    ScrollAreaController::ScrollMovedEvent.Add(this, [this] { Align(*rectTransform, *scrollContent); });
}

}  // namespace ui
