#pragma once

#include "framework/prelude.h"

namespace level_elements {

// A run-time behaviour that waits for its own level to be ready, and starts over when the world is reset.
class LevelElement : public Component {
public:
    // False until its level is ready.
    bool IsActive() const { return isActive; }

protected:
    // An override calls this one.
    void Awake() override;

    // For its own level only. The element is active by then.
    virtual void OnLevelReady() {}
    // Only while the element is active: before that it has no start to return to.
    virtual void OnWorldReset() {}

    bool isActive = false;
    // The next active step starts afresh. Set by each world reset; the element clears it.
    bool init = true;
};

}  // namespace level_elements
