#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// One playing of a clip, as the listener hears it at this moment.
struct Sound {
    // The same for as long as the sound runs on without a jump.
    std::uint64_t id = 0;
    Asset<AudioClip> clip;
    double time = 0;  // seconds into the clip
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // from -1, left, to 1, right; moves mono clips only
};

}  // namespace engine
