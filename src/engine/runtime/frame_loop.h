#pragma once

#include "engine/core/delegate.h"

namespace engine {

class ScreenCover;

// The engine from start-up to shut-down, one frame at a time. It has no clock and no window of its own: the
// game gives it real time, the driver and the tests virtual time. One exists per process.
class FrameLoop {
public:
    FrameLoop();
    // Tells the components that the application quits, then destroys the world.
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;

    // `draw` is called where the frame is ready to be shown; without it nothing is drawn.
    void RunFrame(double elapsedSeconds, const Callback& draw = nullptr);

    // Going to the background, and returning.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

private:
    static void RunGameFrame(double elapsedSeconds, const Callback& draw);
    static void RunCoveredFrame(ScreenCover& cover, double elapsedSeconds, const Callback& draw);

    bool isPaused = false;
    bool isCovered = false;
};

}  // namespace engine
