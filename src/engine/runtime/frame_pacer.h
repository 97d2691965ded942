#pragma once

#include <chrono>

namespace engine {

// Measures the time between a window's frames and holds them to the application's frame rate.
class FramePacer {
public:
    explicit FramePacer(bool isUncapped) : isUncapped(isUncapped) {}

    // The seconds since the last call.
    double BeginFrame();
    // Shows the frame, and sleeps for whatever of its time the display didn't wait.
    void Present();

private:
    using Clock = std::chrono::steady_clock;

    bool isUncapped;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point deadline = lastFrame;
};

}  // namespace engine
