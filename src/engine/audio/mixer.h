#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/channel.h"

namespace engine {

// Mixes what is to be heard, for the sound device or on request. It is told each frame what that is, and
// starts, steers and ends its channels to match. One exists at a time.
class Mixer {
public:
    // Null when the machine has no sound device. Can take long, so it is called on a thread of its own, and
    // leaves nothing of the library's behind for that thread.
    static std::unique_ptr<Mixer> OpenDevice();
    // A mixer that makes stereo samples on request, in place of driving a device.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    explicit Mixer(int sampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;

    // `now` is any steady clock, in seconds.
    void Mix(std::span<const Sound> sounds, double now);
    void SetSuspended(bool suspended);
    // For a loopback mixer: fills `samples` with the next frames, left and right in turn.
    void Render(std::span<float> samples);

private:
    // The device's thread asks for samples here.
    static void Feed(void* mixer, std::uint8_t* bytes, int size);
    // Null when the clip's file can no longer be read.
    std::unique_ptr<Channel> Start(const Sound& sound);

    int sampleRate;
    std::uint32_t device = 0;  // none for a loopback
    float limiterGain = 1;
    // Held by whoever touches the channels: the game's thread and the device's.
    std::mutex mutex;
    // In this order, so that channels end before the samples that they play.
    std::map<std::filesystem::path, SampleBuffer> decoded;
    std::map<std::uint64_t, std::unique_ptr<Channel>> playing;  // by the sound's id
    std::multimap<double, std::unique_ptr<Channel>> fading;     // by the time at which it is silent
};

}  // namespace engine
