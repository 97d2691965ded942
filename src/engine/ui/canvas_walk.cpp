/*
 * Walks the trees of canvases to find what is drawn, with what look, and what a touch lands on.
 * CollectGraphics goes down from each root, and Collect hands each child a copy of its parent's
 * Surroundings, to which Enter adds the child's own components. Surroundings::Of builds the state
 * of a single object by climbing to the top first. TopmostAt searches a collected list from its
 * end.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.5f / 255;

void TakeLook(Surroundings& surroundings, const Control& control) {
    // Only the control's own flag counts here, so one shut off by a fade group keeps its normal
    // colours.
    if (!control.interactable) {
        surroundings.tint = surroundings.tint * control.disabledTint;
        surroundings.grey |= control.greyWhenDisabled;
    }
    const float amount = control.PressAmount();
    if (amount == 0) return;
    const float scale = Lerp(1, control.pressScale, amount);
    const Vec2 center = control.GetLayoutRect().WorldRect().Center();
    surroundings.tint = surroundings.tint * Lerp(Color::White(), control.pressTint, amount);
    // The shift must grow before pressScale changes, as it is multiplied by the scale from above.
    // At 0.94 about a centre at 100 the shift is 6, so 100 stays put and 200 goes to 194.
    surroundings.pressShift += center * (1 - scale) * surroundings.pressScale;
    surroundings.pressScale *= scale;
}

void Collect(Object& object, Surroundings surroundings, std::vector<PlacedGraphic>& graphics) {
    // Done before the graphics are recorded, so an object's own mask, group or control affects its
    // own graphic too.
    surroundings.Enter(object);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) graphics.push_back({graphic, surroundings});
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        Object& child = object.Child(index);
        if (!child.IsActiveSelf()) continue;
        const Ref<Canvas> canvas = child.Get<Canvas>();
        // A root below another gets a walk of its own, and a disabled canvas hides its whole tree.
        if (!canvas || (canvas->IsEnabled() && !canvas->IsRoot())) Collect(child, surroundings, graphics);
    }
}

}  // namespace

Surroundings Surroundings::Of(Object& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (canvas && !canvas->IsRunning()) return {};
    const bool isTop = !object.Parent() || (canvas && canvas->IsRoot());
    Surroundings surroundings = isTop ? Surroundings{} : Of(*object.Parent());
    surroundings.Enter(object);
    return surroundings;
}

void Surroundings::Enter(Object& object) {
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (!component->IsRunning()) continue;
        if (const auto* group = dynamic_cast<const FadeGroup*>(component)) {
            tint.a *= Clamp01(group->alpha);
            blocksTouches &= group->blocksTouches;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            // Replaces the order from above: a canvas of order 2 inside one of order 5 is drawn
            // beneath it.
            order = canvas->sortingOrder;
            if (canvas->IsRoot()) clip = canvas->GetLayoutRect().WorldRect();
        } else if (const auto* mask = dynamic_cast<const RectMask*>(component)) {
            clip = clip.Intersection(mask->GetLayoutRect().WorldRect());
            isMasked = true;
        } else if (const auto* control = dynamic_cast<const Control*>(component)) {
            TakeLook(*this, *control);
        }
    }
}

bool Surroundings::Shows(const Rect& area) const {
    // A label may have no size of its own, so touching the clip is enough.
    const Vec2 overlap = clip.Intersection(area).Size();
    return tint.a > kFaintestAlpha && !clip.IsEmpty() && overlap.x >= 0 && overlap.y >= 0;
}

// The pressed shrinking is left out, so a finger at the edge doesn't slip off a button as it
// shrinks. Padding can't reach outside the clip, nor give an empty rectangle any area.
bool PlacedGraphic::StopsTouchAt(Vec2 point) const {
    if (!graphic->touchTarget || !surroundings.blocksTouches || !surroundings.clip.Contains(point))
        return false;
    LayoutRect& layout = graphic->GetLayoutRect();
    if (layout.WorldRect().IsEmpty()) return false;
    const Vec2 local = graphic->object.InverseTransformPoint({point, graphic->object.Position().z});
    const Vec2 padding{graphic->touchPadding};
    return Insets{-padding, -padding}.Shrink(layout.LocalRect()).Contains(local) && graphic->HitTest(local);
}

bool PlacedGraphic::IsVisible() const {
    return graphic->color.a > kFaintestAlpha && graphic->WorldUnit() > 0 &&
           surroundings.Shows(graphic->GetLayoutRect().WorldRect());
}

std::vector<PlacedGraphic> CollectGraphics(const Camera* camera) {
    std::vector<PlacedGraphic> graphics;
    for (Canvas* canvas : Canvas::Roots()) {
        if (canvas->camera.Get() == camera) Collect(canvas->object, {}, graphics);
    }
    // Stable, so that equal orders keep the order of the walk: parents before children, earlier
    // roots first.
    std::ranges::stable_sort(graphics, {},
                             [](const PlacedGraphic& placed) { return placed.surroundings.order; });
    return graphics;
}

Ref<Object> TopmostAt(const std::vector<PlacedGraphic>& graphics, Vec2 point) {
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (placed->StopsTouchAt(point)) return placed->graphic->object;
    }
    return {};
}

}  // namespace engine
