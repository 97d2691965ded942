#pragma once

#include "engine/ui/event_system.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

// Keeps a press on its button from also steering the ball, which would start the clock and cost a life.
class TouchCatcher : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent&) override { UserInterface::GetInstance()->TouchCatch(true); }
    void OnPointerUp(const PointerEvent&) override { UserInterface::GetInstance()->TouchCatch(false); }
};

}  // namespace ui
