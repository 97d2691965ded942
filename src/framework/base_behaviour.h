#pragma once

#include "framework/prelude.h"

namespace framework {

// The component base of the main game, whose end others can listen for. A class that overrides OnDisable or
// OnDestroy calls these too.
class BaseBehaviour : public Component {
public:
    Event<> OnObjectDestroy;
    Event<> OnObjectDisable;

protected:
    void OnDisable() override { OnObjectDisable(); }
    void OnDestroy() override { OnObjectDestroy(); }
};

}  // namespace framework
