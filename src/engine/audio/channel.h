#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/clip_reader.h"
#include "engine/audio/sound.h"

namespace engine {

// Samples of a clip or of a piece of one, with the channels of each frame side by side, in 16 bits: as fine
// as a sound effect needs, in half the memory of the decoder's floats.
struct SampleBuffer {
    SampleBuffer(int channelCount, std::span<const float> decoded);

    std::int64_t FrameCount() const { return static_cast<std::int64_t>(samples.size()) / channelCount; }
    float At(size_t index) const { return samples[index] * (1.f / kFullScale); }

    static constexpr float kFullScale = 32767;
    int channelCount = 1;
    std::vector<std::int16_t> samples;
};

// Plays one sound from the sound's own time on, into the mixer's stereo output.
class Channel {
public:
    // Plays `whole`, the decoded clip; without it the clip is streamed from its file.
    Channel(const Sound& sound, const SampleBuffer* whole, int outputRate);
    Channel(const Channel&) = delete;

    // Once a frame while the sound lasts.
    void Follow(const Sound& sound);
    // Ramps the gain down, where stopping at once would click.
    void FadeOut();
    // Adds the next frames to `output`, left and right in turn. The gains glide to their new values across
    // them.
    void MixInto(std::span<float> output);

private:
    void Refill();
    // The frame `index` frames on from the start of the whole clip or of the first piece in the queue.
    bool FrameAt(std::int64_t index, float& left, float& right) const;
    // Past the end of the clip or of the first piece.
    void MoveOn();

    const SampleBuffer* whole = nullptr;
    std::optional<ClipReader> reader;
    std::deque<SampleBuffer> queue;  // of a streamed clip: what is decoded, the first piece playing
    int clipRate = 0;
    int outputRate = 0;
    double position = 0;  // in frames, into the whole clip or into the first piece
    double step = 1;      // the clip's frames for each frame of the output
    bool loop = false;
    bool hasStarted = false;
    bool hasEnded = false;
    float gains[2] = {};
    float targetGains[2] = {};
};

}  // namespace engine
