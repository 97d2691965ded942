#pragma once

#include "gameplay/level/checkpoint.h"

namespace gameplay {

// An invisible checkpoint that counts once the ball has stayed up for a moment, each time it passes.
class CheckPointOnContact : public Checkpoint {
public:
    static void Describe(Fields<CheckPointOnContact>& fields);

    float activationDelay = 1.2f;
    bool useDelay = true;

    void Activate();

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    Routine ActivateCO();

    bool willActivate = false;
};

}  // namespace gameplay
