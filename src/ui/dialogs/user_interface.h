#pragma once

#include "framework/singletons.h"

namespace ui {

// The arena game's interface. The main game plays without one.
class UserInterface : public Component {
public:
    // The interface holds the present touch, so the ball must not follow it.
    static inline bool touchCatched = false;

    static Ref<UserInterface> GetInstance() { return FindInstance(instance, "UI"); }

private:
    static inline Ref<UserInterface> instance;
};

}  // namespace ui
