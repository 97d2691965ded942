#pragma once

#include "framework/prelude.h"

namespace economy {

// The arena game's economy. The main game plays without one.
class Economy : public Component {
public:
    static bool hasInstance() { return static_cast<bool>(instance); }

private:
    void Awake() override {
        if (instance) return object.DestroyNow();
        instance = this;
    }

    static inline Ref<Economy> instance;
};

}  // namespace economy
