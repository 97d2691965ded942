#pragma once

#include <optional>

#include "engine/audio/clip_reader.h"
#include "engine/audio/sound.h"

namespace engine {

// Decoded samples in the mixing library's keeping.
class SampleBuffer {
public:
    SampleBuffer(const AudioClip& clip, const std::vector<float>& samples);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;

    unsigned Handle() const { return handle; }

private:
    unsigned handle = 0;
};

// One of the mixing library's sources, playing one sound from the sound's own time on.
class Channel {
public:
    // Plays `whole`, the decoded clip; without it the clip is streamed from its file.
    Channel(const Sound& sound, const SampleBuffer* whole);
    ~Channel();
    Channel(const Channel&) = delete;

    // Once a frame while the sound lasts.
    void Follow(const Sound& sound);
    // The library ramps the gain down, where stopping at once would click.
    void FadeOut();

private:
    void Refill(bool loop);

    unsigned source = 0;
    bool hasStarted = false;
    std::optional<ClipReader> reader;
    std::vector<std::unique_ptr<SampleBuffer>> queue;
};

}  // namespace engine
