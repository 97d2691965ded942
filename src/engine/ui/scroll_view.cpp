/*
 * Scrolls content inside the view's rectangle by dragging, gliding on and springing back from the
 * ends. Dragging moves the content at once and adds up the distance, from which LateUpdate
 * measures a speed; when the drag is over, LateUpdate spends that speed. All of it rests on the
 * content's bounds in the view's own units and on how far they have left an end exposed.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.1f;
// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 20;

// The further the finger pulls past an end, the less the content follows.
float Resisted(float overshoot, float windowSize) {
    constexpr float kGive = 0.55f;
    // Starts at 0.55 of the pull and never reaches the window's size: a pull of 100 in a window of
    // 100 moves the content 55 / 1.55, about 35.
    return overshoot * kGive / (1 + std::abs(overshoot) * kGive / std::max(windowSize, 1.f));
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content);
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("vertical", &ScrollView::vertical);
    fields.Add("decelerationRate", &ScrollView::decelerationRate);
    fields.Add("elasticity", &ScrollView::elasticity);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect window = GetLayoutRect().LocalRect();
    const Rect bounds = ContentBounds();
    const Vec2 range = bounds.Size() - window.Size();
    // What lies hidden beyond the left and bottom edges: 75 hidden of content 500 wide in a window
    // of 200 is 75 / 300 = 0.25. Content with nothing to scroll reports 0, which also avoids
    // dividing by zero.
    const Vec2 hidden = window.min - bounds.min;
    return {range.x > kRestingOvershoot ? hidden.x / range.x : 0,
            range.y > kRestingOvershoot ? hidden.y / range.y : 0};
}

void ScrollView::SetNormalized(int axis, float normalized) {
    // Sizes must be final, or the position would be worked out from an outdated range.
    ArrangeAll();
    const Rect window = GetLayoutRect().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 move;
    move[axis] = (window.min - (bounds.Size() - window.Size()) * normalized - bounds.min)[axis];
    // Or the glide would carry the content on from where it was just put.
    velocity[axis] = 0;
    if (std::abs(move[axis]) > 0.01f) Move(move);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    // The finger's distance to the content's corner. Each drag is measured from it anew, so
    // resistance at an end doesn't build up and the content meets the finger again on the way
    // back.
    grip = ContentBounds().min - Vec2{object.InverseTransformPoint({event.position, 0})};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    Vec2 move = Vec2{object.InverseTransformPoint({event.position, 0})} + grip - ContentBounds().min;
    const Vec2 overshoot = Overshoot(move);
    for (const int axis : {0, 1}) {
        const float allowed = elasticity > 0 ? Resisted(overshoot[axis], GetLayoutRect().Size()[axis]) : 0;
        // Stops at the end, then adds the share that the resistance lets through, which is none
        // without elasticity.
        move[axis] = Scrolls(axis) ? move[axis] - overshoot[axis] + allowed : 0;
    }
    Move(move);
    draggedSince += move;
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    isDragging = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    // Cleared every time, so each distance is divided by its own frame's duration.
    const Vec2 dragged = std::exchange(draggedSince, {});
    if (isDragging || dragged != Vec2{}) {
        // At 60 frames a second, each frame covers a third of the way to the newest speed. A
        // finger that rests before letting go brings it down towards zero.
        velocity = Lerp(velocity, dragged / seconds, seconds * kSpeedResponse);
        return;
    }
    // The content may be waiting for this frame's layout to give it its size.
    if (Overshoot() != Vec2{}) ArrangeAll();

    const Vec2 overshoot = Overshoot();
    Vec2 move;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) move[axis] = Glide(velocity[axis], overshoot[axis], seconds);
    }
    if (move == Vec2{}) return;
    // Without elasticity, the part of the step that would pass an end is taken off again.
    Move(elasticity > 0 ? move : move - Overshoot(move));
}

// Returns this frame's step and updates the speed for the next.
float ScrollView::Glide(float& speed, float overshoot, float seconds) const {
    if (overshoot == 0) {
        // The rate is the share of speed left after a second, so the speed falls alike at any
        // frame rate.
        speed *= std::pow(decelerationRate, seconds);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        return speed * seconds;
    }
    if (elasticity <= 0 || (std::abs(overshoot) < kRestingOvershoot && std::abs(speed) < kRestingSpeed)) {
        speed = 0;
        return -overshoot;
    }
    // A critically damped spring, solved exactly.
    const float rate = 2 / elasticity;
    const float decay = std::exp(-rate * seconds);
    // With a rate of 20, an overshoot of 10 at rest has a drift of 10 after 0.05 seconds and a
    // decay of 0.37, so 7.4 remains and the step is -2.6. This needs the old speed, so it comes
    // before the update.
    const float drift = (speed + rate * overshoot) * seconds;
    speed = (speed - rate * drift) * decay;
    return (overshoot + drift) * decay - overshoot;
}

Rect ScrollView::ContentBounds() const {
    // By local poses, which stay exact while the whole view is scaled to nothing.
    Rect bounds = content->LocalRect();
    for (Ref<Object> step = content->object; step && step.Get() != &object; step = step->Parent()) {
        const Vec2 scale = step->LocalScale();
        const Vec2 position = step->LocalPosition();
        bounds = {bounds.min * scale + position, bounds.max * scale + position};
    }
    // Content smaller than the window is counted as filling it, with the extra on the sides away
    // from the pivot. With a pivot at the top it therefore rests at the top and has nowhere to
    // scroll.
    const Vec2 shortfall = glm::max(GetLayoutRect().Size() - bounds.Size(), Vec2{});
    return {bounds.min - shortfall * content->Pivot(), bounds.max + shortfall * (1.f - content->Pivot())};
}

Vec2 ScrollView::Overshoot(Vec2 move) const {
    const Rect window = GetLayoutRect().LocalRect();
    const Rect bounds = ContentBounds();
    // Positive for a gap at the left or bottom, negative for one at the right or top. Bounds are
    // at least as large as the window, so the two can't both occur, and moving by the negated
    // value closes the gap.
    Vec2 overshoot =
        glm::max(bounds.min + move - window.min, Vec2{}) + glm::min(bounds.max + move - window.max, Vec2{});
    for (const int axis : {0, 1}) {
        // Rounding errors must not keep the content moving.
        if (!Scrolls(axis) || std::abs(overshoot[axis]) < 0.01f) overshoot[axis] = 0;
    }
    return overshoot;
}

void ScrollView::Move(Vec2 move) {
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

}  // namespace engine
