#pragma once

#include "framework/prelude.h"

namespace gameplay {

// A developer's flying camera: dragging turns it, W, A, S and D move it, and shift speeds it up.
class CameraFreeMove : public Component {
public:
    static void Describe(Fields<CameraFreeMove>& fields);

private:
    void Update() override;

    void Turn();
    void Fly();

    float mainSpeed = 100;
    float shiftAdd = 250;  // the speed gained in each second with shift held
    float maxShift = 1000;
    float camSens = 0.25f;  // degrees a pixel
    Vec2 lastMouse{255};
    float totalRun = 1;
};

}  // namespace gameplay
