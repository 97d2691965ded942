/*
 * Turns the first finger or the mouse into presses, clicks and drags for listening components. The
 * frame loop calls Dispatch, which begins, follows or ends the one gesture kept here. Begin fixes
 * which objects get the press and the drag, and later events go to those wherever the finger
 * moves. Each hit test collects the interface afresh.
 */
#include "engine/ui/event_system.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_cover.h"

namespace engine {
namespace {

constexpr float kDragThresholdInches = 0.05f;

// One press, from the finger's landing to its lifting.
struct Gesture {
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isOverPressed = true;
    bool isDragging = false;
};

Gesture gesture;
std::vector<Ref<EventSystem>> switches;

// Takes copies of the object and event, as a handler may end the gesture through CancelPress.
// Running is tested just before each call, so a handler can stop the listeners after it.
template <class Listener>
void Send(Ref<Object> object, void (Listener::*callback)(const PointerEvent&), PointerEvent event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        auto* listener = dynamic_cast<Listener*>(component.Get());
        if (listener && component->IsRunning())
            Faults::Guard(*component, [&] { (listener->*callback)(event); });
    }
}

Ref<Object> TouchedAt(Vec2 point) {
    return TopmostAt(CollectGraphics(), point);
}

void Begin(Vec2 position) {
    const Ref<Object> touched = TouchedAt(position);
    gesture = {{position, position, {}},
               FindListening<PointerListener>(touched),
               FindListening<DragListener>(touched)};
    Send(gesture.pressed, &PointerListener::OnPointerDown, gesture.event);
    Send(gesture.dragged, &DragListener::OnDragPossible, gesture.event);
}

void Follow(Vec2 position) {
    PointerEvent& event = gesture.event;
    if (position == event.position) return;
    event.delta = position - std::exchange(event.position, position);

    // Measured from the landing point, so slow movement adds up; at 160 dots per inch it takes
    // more than 8 pixels.
    const bool hasTravelled = Distance(position, event.pressPosition) > kDragThresholdInches * Screen::Dpi();
    if (gesture.dragged && !gesture.isDragging && hasTravelled) {
        gesture.isDragging = true;
        // Another object's drag takes the press away. Emptying pressed here keeps End from sending
        // a second release or a click.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), &PointerListener::OnPointerUp, event);
        Send(gesture.dragged, &DragListener::OnBeginDrag, event);
    }
    if (gesture.isDragging) Send(gesture.dragged, &DragListener::OnDrag, event);

    if (!gesture.pressed) return;
    const bool isOver = FindListening<PointerListener>(TouchedAt(position)) == gesture.pressed;
    if (std::exchange(gesture.isOverPressed, isOver) != isOver)
        Send(gesture.pressed, isOver ? &PointerListener::OnPointerEnter : &PointerListener::OnPointerExit,
             event);
}

void End(bool mayClick) {
    // Emptied before any handler runs, so a handler that cancels the press finds none to end.
    const Gesture ended = std::exchange(gesture, {});
    // A dialog may have come between a resting finger and what it pressed.
    const bool clicks = mayClick && ended.pressed && !ended.isDragging &&
                        FindListening<PointerListener>(TouchedAt(ended.event.position)) == ended.pressed;
    Send(ended.pressed, &PointerListener::OnPointerUp, ended.event);
    if (clicks) Send(ended.pressed, &PointerListener::OnPointerClick, ended.event);
    if (ended.isDragging) Send(ended.dragged, &DragListener::OnEndDrag, ended.event);
}

}  // namespace

bool EventSystem::IsOn() {
    if (ScreenCover::Current()) return true;  // the switch is the game's, and a cover must be closable
    std::erase(switches, nullptr);
    return switches.empty() || std::ranges::any_of(switches, [](auto system) { return system->IsRunning(); });
}

bool EventSystem::IsPointerOverInterface() {
    return IsOverInterface(Input::MousePosition());
}

bool EventSystem::IsOverInterface(Vec2 point) {
    return static_cast<bool>(TouchedAt(point));
}

void EventSystem::Dispatch() {
    const bool isCanceled = Input::TouchCount() > 0 && Input::Touches().front().phase == TouchPhase::Canceled;
    if (!IsOn() || isCanceled) return CancelPress();
    const Press press = Input::Mouse();
    // Following and ending wait for the next frame, so even a very short tap gets its down a frame
    // before its click.
    if (press.began) return Begin(Input::MousePosition());
    Follow(Input::MousePosition());
    // Runs on idle frames too, where the empty gesture sends nothing.
    if (!press.isHeld) End(true);
}

void EventSystem::CancelPress() {
    End(false);
}

// Disabling doesn't take a switch off the list, so a disabled one still counts in IsOn. With no
// switch at all the interface is on.
void EventSystem::Awake() {
    switches.push_back(this);
}

}  // namespace engine
