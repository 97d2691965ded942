#pragma once

#include <map>
#include <span>

#include "engine/audio/channel.h"

namespace engine {

// The mixing library's device and context. It is told each frame what is to be heard, and starts, steers and
// ends its channels to match. One exists at a time.
class Mixer {
public:
    // Null when the machine has no sound device. Can take long, and may be called on any thread.
    static std::unique_ptr<Mixer> OpenDevice();
    // A mixer that makes stereo samples on request, in place of driving a device.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    struct Device;
    explicit Mixer(std::unique_ptr<Device> device);
    ~Mixer();

    // `now` is any steady clock, in seconds.
    void Mix(std::span<const Sound> sounds, double now);
    void SetSuspended(bool suspended);
    // For a loopback mixer: fills `samples` with the next frames, left and right in turn.
    void Render(std::span<float> samples);

private:
    // Null when the clip's file can no longer be read.
    std::unique_ptr<Channel> Start(const Sound& sound);

    // In this order, so that channels end before their buffers and buffers before the device.
    std::unique_ptr<Device> device;
    std::map<std::filesystem::path, SampleBuffer> decoded;
    std::map<std::uint64_t, std::unique_ptr<Channel>> playing;  // by the sound's id
    std::multimap<double, std::unique_ptr<Channel>> fading;     // by the time at which it is silent
};

}  // namespace engine
