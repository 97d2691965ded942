#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace level_elements {

// A trigger pad that throws the ball along its up axis, leaving the ball's speed across the pad as it is.
class Trampoline : public Component, public ContactListener {
public:
    static void Describe(Fields<Trampoline>& fields);

    float force = 10;        // the speed of the throw
    Ref<Object> trampoline;  // the top, which bounces

    void SetForce(float value) { force = value; }
    void PlaySound();
    void DoAnimation();

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    std::optional<float> trampolineInitialY;
    Tween animationSeq;
};

}  // namespace level_elements
