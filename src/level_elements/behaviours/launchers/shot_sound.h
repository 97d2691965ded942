#pragma once

#include "framework/prelude.h"

namespace engine {
class AudioClip;
}

namespace level_elements {

// On a projectile: the sound of its shot, from the nearest audio source above it, which is its launcher's.
class ShotSound : public Component {
public:
    static void Describe(Fields<ShotSound>& fields);

    Asset<AudioClip> clip;

private:
    void Start() override;
};

}  // namespace level_elements
