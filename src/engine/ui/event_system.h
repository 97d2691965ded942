#pragma once

#include "engine/scene/object.h"

namespace engine {

// The first finger, or the mouse, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last frame
};

// Mixed into a component that wants presses. They go to the touched object or its nearest ancestor that has
// running listeners, and to all of that object's listeners.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // While held, the pointer leaves the object or comes back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    // The press ends: it is released, cancelled, or taken over by another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After a release over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

// The same for drags, which begin once a press has moved a little.
class DragListener {
public:
    // A press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

// Delivers touches to the interface. A scene needs the component only as a switch: while it is disabled or
// its object inactive, the interface gets no events.
class EventSystem : public Component {
public:
    static bool IsOn();
    // Whether a widget would take a touch at the pointer, or at a point in screen pixels.
    static bool IsPointerOverInterface();
    static bool IsOverInterface(Vec2 point);

    // For the frame loop.
    static void Dispatch();
    // Ends the present press without a click.
    static void CancelPress();

private:
    void Awake() override;
};

// The object whose listeners of that kind get the events of a touch on `touched`.
template <class Listener>
Ref<Object> FindListening(Ref<Object> touched) {
    for (; touched; touched = touched->Parent()) {
        for (const auto& component : touched->Components()) {
            if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) return touched;
        }
    }
    return {};
}

}  // namespace engine
