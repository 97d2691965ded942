#pragma once

#include "framework/prelude.h"

namespace engine {
class AudioSource;
}

namespace level_elements {

// Lets the looping audio source on its object be heard only while the game runs and sound is switched on.
class MachineHum : public Component {
private:
    void Awake() override;
    void Update() override;

    Ref<AudioSource> source;
};

}  // namespace level_elements
