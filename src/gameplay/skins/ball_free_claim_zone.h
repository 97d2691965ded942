#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

// A skin on show in a level, which the ball puts on by rolling into it.
class BallFreeClaimZone : public Component, public ContactListener {
public:
    static void Describe(Fields<BallFreeClaimZone>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    void Start() override;

    Template skinTemplate;
    Ref<Object> dummySpawn;
    Ref<ParticleSystem> particle;  // optional
};

}  // namespace gameplay
