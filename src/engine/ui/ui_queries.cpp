/*
 * Answers what is visible and what a tap would hit, arranging the widgets before it measures them,
 * so that a change made just before the query counts. The touch queries share one path: TopmostAt
 * finds the graphic at a point and FindListening the object that gets the touch. ReachableControls
 * runs that same path on probed points, so a control that is wholly covered is left out.
 */
#include "engine/ui/ui_queries.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace engine {
namespace {

// Fractions of a control's visible part, in the order in which they are tried.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

std::vector<PlacedGraphic> CurrentGraphics() {
    Widget::ArrangeAll();
    return CollectGraphics();
}

std::vector<std::string> TextsAmong(const std::vector<PlacedGraphic>& graphics, const Object* under) {
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : graphics) {
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        if (label && !label->text.empty() && (!under || label->object.IsUnder(*under)) && placed.IsVisible())
            texts.push_back(label->text);
    }
    return texts;
}

// A point at which a touch goes to `receiver` by way of the graphic.
std::optional<Vec2> FindOpenPoint(const std::vector<PlacedGraphic>& graphics, const PlacedGraphic& placed,
                                  Ref<Object> receiver) {
    const Rect area = placed.graphic->GetLayoutRect().WorldRect().Intersection(placed.surroundings.clip);
    if (area.IsEmpty()) return std::nullopt;
    // The centre comes first, then up to 24 more points. In an area from 100 to 300 across and 0
    // to 40 up, the first two are (200, 20) and (200, 10). A gap that lies between the probes
    // isn't found.
    for (const float x : kProbes) {
        for (const float y : kProbes) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            if (FindListening<PointerListener>(TopmostAt(graphics, point)) == receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    return TextsAmong(CurrentGraphics(), nullptr);
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> reachable;
    if (!EventSystem::IsOn()) return reachable;
    // One list serves the whole search, so the touch lookups and the texts agree with each other.
    const std::vector<PlacedGraphic> graphics = CurrentGraphics();
    for (const PlacedGraphic& placed : graphics) {
        if (!placed.graphic->touchTarget) continue;
        const Ref<Object> receiver = FindListening<PointerListener>(placed.graphic->object);
        const Ref<Control> control = receiver ? receiver->Get<Control>() : nullptr;
        if (!(control.As<Button>() || control.As<Toggle>()) || !control->IsInteractable()) continue;
        // Several graphics may lead to one control. It is listed once, at the first of them with
        // an open point; a covered one leaves the control to those that follow.
        if (std::ranges::count(reachable, control, &ReachableControl::control) > 0) continue;
        if (const std::optional<Vec2> point = FindOpenPoint(graphics, placed, receiver)) {
            const std::vector<std::string> texts = TextsAmong(graphics, receiver.Get());
            reachable.push_back({control, *point, texts.empty() ? "" : texts.front()});
        }
    }
    return reachable;
}

Ref<Object> TouchedObjectAt(Vec2 point) {
    return TopmostAt(CurrentGraphics(), point);
}

Ref<Object> TouchReceiverAt(Vec2 point) {
    // Unlike TouchedObjectAt, this gives nothing while the event system is off.
    return EventSystem::IsOn() ? FindListening<PointerListener>(TouchedObjectAt(point)) : nullptr;
}

bool IsVisible(Object& object) {
    if (!object.IsActiveInHierarchy()) return false;
    if (!object.GetInParents<Canvas>()) return true;
    // ScreenRect arranges all widgets, so it comes before the scale and the surroundings are read.
    const Rect area = ScreenRect(object);
    const Vec3 scale = object.WorldScale();
    return scale.x * scale.y != 0 && Surroundings::Of(object).Shows(area);
}

bool IsVisible(Component& component) {
    if (!component.IsRunning() || !IsVisible(component.object)) return false;
    auto* graphic = dynamic_cast<Graphic*>(&component);
    // Another kind of component is as visible as its object; a graphic has its own look tested as
    // well.
    return !graphic || PlacedGraphic{graphic, Surroundings::Of(component.object)}.IsVisible();
}

Rect ScreenRect(Object& object) {
    Widget::ArrangeAll();
    const Ref<LayoutRect> layout = object.Get<LayoutRect>();
    return layout ? layout->WorldRect() : Rect{object.Position(), object.Position()};
}

}  // namespace engine
