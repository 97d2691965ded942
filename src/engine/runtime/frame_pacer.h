#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// Measures the time between a window's frames and holds them to the application's frame rate.
class FramePacer {
public:
    explicit FramePacer(bool isUncapped) : isUncapped(isUncapped) {}

    // The seconds since the last call.
    double BeginFrame();
    // Whether the frame is worth drawing. While the game's clock stands still, as in its pause menu, one that
    // would look like the last is left out, so that a software renderer doesn't keep the processor busy for
    // nothing; it is drawn all the same once a second of unscaled time, for what the digest can't see.
    bool IsDrawDue();
    // Shows the frame, if it was drawn, and sleeps for whatever of its time the display didn't wait. A frame
    // that leaves no time to sleep is held back for the next one to show (Display::PresentLater).
    void Present(bool isDrawn = true);

private:
    using Clock = std::chrono::steady_clock;

    bool isUncapped;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point deadline = lastFrame;
    std::optional<std::uint64_t> shownDigest;  // of the last frame drawn while the clock stood still
    double shownAt = 0;                        // Time::RealNow()
};

}  // namespace engine
