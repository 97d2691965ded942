#pragma once

#include <utility>

#include "engine/scene/binding.h"
#include "engine/ui/event_system.h"
#include "framework/prelude.h"

namespace framework {

// Calls a handler at the first press of its life, and never again.
class UIToucher : public Component, public PointerListener {
public:
    static void Describe(Fields<UIToucher>& fields) { fields.Add("OnTouch", &UIToucher::OnTouch); }

    Binding OnTouch;

    void OnPointerDown(const PointerEvent&) override { std::exchange(OnTouch, {})(); }
};

// The same, under the name for an object that looks like a button.
class UIButtonOneTouch : public UIToucher {};

}  // namespace framework
