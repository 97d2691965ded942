#pragma once

#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace ui {

// For developers: lists interface events on the screen, newest first.
class TestAllUIEvents : public Component {
public:
    static void Describe(Fields<TestAllUIEvents>& fields);

    void NewEvent(std::string_view eventDescription);

    Ref<Text> textBox;
};

// Marks an object that takes part in a finish animation.
class FinishAnimationTrigger : public Component {};

}  // namespace ui
