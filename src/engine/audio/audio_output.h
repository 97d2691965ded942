#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace engine {

// A stretch of the mixed output.
struct AudioCapture {
    static constexpr int kSampleRate = 44100;

    // Writes 16-bit stereo. Throws when the file can't be written.
    void SaveWav(const std::filesystem::path& file) const;

    std::vector<float> samples;  // left and right in turn
};

// Where the sources' sounds go. Until it is opened, and on a machine without a sound device, they go nowhere
// and the game plays on in silence.
class AudioOutput {
public:
    // Returns at once; sound sets in when the device is ready. Call it before other threads are started.
    static void OpenDevice();
    // Mixes into memory in place of a device, in step with the engine's clock.
    static void OpenLoopback();
    // What the loopback has mixed since the last call.
    static AudioCapture TakeCapture();

    // A source has started a clip, at that volume before distance. Raised with or without an output.
    static inline Event<const AudioClip&, float> clipStarted;

    // For the frame loop.
    static void BeginFrame();
    static void EndFrame();
    // In the background nothing is heard and playback stands still.
    static void SetSuspended(bool suspended);
    static void Close();
};

void RegisterAudioComponents();

}  // namespace engine
