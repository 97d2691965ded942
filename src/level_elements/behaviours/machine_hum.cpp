/*
 * Mutes the object's audio source at first, then sets the mute anew in every frame from the pause
 * state and the sound setting.
 */
#include "level_elements/behaviours/machine_hum.h"

#include "framework/audio/audio.h"
#include "level_elements/behaviours/step_clocks.h"

namespace level_elements {

void MachineHum::Awake() {
    source = object.Get<AudioSource>();
    source->mute = true;
}

void MachineHum::Update() {
    source->mute = IsStepPaused() || !Audio::isEnabledSound();
}

}  // namespace level_elements
