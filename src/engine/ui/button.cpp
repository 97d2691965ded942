/*
 * Turns pointer events into the pressed look of controls and into clicks and flips. SetPressed
 * records when the press changed and how far the ease had come, and PressAmount works out the
 * present value from those, so the ease needs no update of its own. A click must pass
 * IsInteractable before handlers run.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable);
    fields.Add("pressScale", &Control::pressScale);
    fields.Add("pressTint", &Control::pressTint);
    fields.Add("disabledTint", &Control::disabledTint);
    fields.Add("greyWhenDisabled", &Control::greyWhenDisabled);
}

bool Control::IsInteractable() const {
    for (Ref<Object> holder = object; holder; holder = holder->Parent()) {
        const Ref<FadeGroup> group = holder->Get<FadeGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable && IsRunning();
}

// Held from rest, it reaches 0.5 after 0.025 s; let go there, it is back at 0 after 0.06 s.
float Control::PressAmount() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changeTime);
    return Clamp01(amountAtChange + elapsed / (isPressed ? kPressSeconds : -kReleaseSeconds));
}

void Control::OnDisable() {
    Widget::OnDisable();
    isPressed = false;
    amountAtChange = 0;
}

void Control::SetPressed(bool pressed) {
    // Read before the time and direction change below, so that a press turned round midway goes on
    // from where it was.
    amountAtChange = PressAmount();
    changeTime = Time::RealNow();
    isPressed = pressed;
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    fields.Add("onClick", &Button::binding);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    binding();
    onClick();
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("onView", &Toggle::onView);
    fields.Add("offView", &Toggle::offView);
    fields.Add("onValueChanged", &Toggle::binding);
}

void Toggle::SetOn(bool on) {
    // isOn is already new when the handlers run, and an unchanged value calls none.
    if (std::exchange(isOn, on) == on) return;
    binding();
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::Arrange() {
    if (onView) onView->SetActive(isOn);
    if (offView) offView->SetActive(!isOn);
}

}  // namespace engine
