#pragma once

#include "framework/prelude.h"

namespace framework {

// Keeps a label in the world turned towards the follow camera.
class BillboardUI : public Component {
    void Start() override;
    void Update() override;

    Ref<Object> camTransform;
    Quat originalRotation;
};

}  // namespace framework
