#pragma once

#include "framework/prelude.h"

namespace gameplay {

// The tuning of the ball and the camera, read at the moment of use. The values below hold until the
// component starts and puts its own set in force.
class ConfigParams : public Component {
public:
    static inline float camDistance = 4;
    static inline float camAngleVertical = 22;
    static inline float swipeForce = 1;
    static inline float ballMass = 5;
    static inline float touchSensitivity = 1.5f;
    // Newtons, and newton-metres, for each unit of swipe in a step.
    static inline float forcePower = 3;
    static inline float torquePower = 1;
    static inline float gesturePower = 1;
    static inline float forcePowerAir = 3;
    static inline float torquePowerAir = 1;
    static inline float forcePowerSlippery = 0.25f;
    static inline float torquePowerSlippery = 1.5f;
    static inline bool applyTorque = false;
    static inline bool applyForce = true;
    static inline bool applyGesturePower = false;
    static inline float gravity = -9.81f;
    static inline float ballDrag = 0.2f;

    static void SaveValues();

    // Rows for a developer's tuning panel, to be called in every Update. A press changes `target` and saves.
    static void FloatControls(float x, float y, const std::string& label, float currentValue, float step,
                              float& target);
    static void BoolControls(float x, float y, const std::string& label, bool currentValue, bool& target);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace gameplay
