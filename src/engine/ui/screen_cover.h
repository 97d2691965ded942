#pragma once

#include "engine/scene/object.h"

namespace engine {

// Holds the game still for as long as it runs, as another program's window in front of it would. Only real
// time passes: no updates, steps, routines, timers, tweens, scene loads or sound. Nothing of the game's is
// changed, so nothing has to be put back. Its tree is expected to be a topmost canvas that stops every touch.
class ScreenCover : public Component {
public:
    static Ref<ScreenCover> Current() { return current; }

    // For the frame loop, in place of a frame's updates.
    void RunFrame();

protected:
    // The one callback of a covered frame.
    virtual void UpdateCover() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<ScreenCover> current;

    bool hasCutOffTouch = false;
};

}  // namespace engine
