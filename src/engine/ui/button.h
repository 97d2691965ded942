#pragma once

#include "engine/core/event.h"
#include "engine/scene/binding.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace engine {

// A widget that is worked by touch, through any touch target at or below its object. Its pressed and
// disabled looks apply to that whole tree, and only to the drawing: scales and colours stay the game's.
class Control : public Widget, public PointerListener {
public:
    static void Describe(Fields<Control>& fields);

    bool interactable = true;
    float pressScale = 0.94f;
    Color pressTint{0.9f, 0.9f, 0.9f};
    Color disabledTint{1, 1, 1, 0.7f};
    bool greyWhenDisabled = true;

    // Running, interactable, and under no fade group that isn't.
    bool IsInteractable() const;
    // Eases between 0 at rest and 1 while held, on real time.
    float PressAmount() const;

    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerEnter(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool isPressed = false;
    float amountAtChange = 0;
    double changeTime = 0;
};

// Calls its handlers when it is tapped.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Event<> onClick;
    // The handler that a file names as "onClick". It runs first.
    Binding binding;

    void OnPointerClick(const PointerEvent&) override;
};

// A switch that a tap flips.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    // Assigning it tells nobody; SetOn does.
    bool isOn = false;
    // Objects that are active only while it is on, or off.
    Ref<Object> onView;
    Ref<Object> offView;
    Event<bool> onValueChanged;
    Binding binding;  // "onValueChanged" in a file

    void SetOn(bool on);
    void OnPointerClick(const PointerEvent&) override;

private:
    void Arrange() override;
};

}  // namespace engine
