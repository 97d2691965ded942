#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right };
// Back is the phone's back button, and Escape on a keyboard.
enum class Key { Back, W, A, S, D, LeftShift, Space };

// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

// A button or key in this frame.
struct Press {
    bool isHeld = false;
    bool began = false;
    bool ended = false;
};

// This frame's input. The first finger also drives the mouse's position and left button.
class Input {
public:
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Vec2 MousePosition();
    static Press Mouse(MouseButton button = MouseButton::Left);
    static Press Keyboard(Key key);

    // While off, only the first finger on the screen is reported.
    static inline bool multiTouchEnabled = true;
};

// Where the window and the driver report input. A press and its release never reach the same frame, so the
// shortest tap is still seen.
class InputFeed {
public:
    static void MouseMoved(Vec2 position);
    static void MouseChanged(MouseButton button, bool isDown);
    static void KeyChanged(Key key, bool isDown);
    static void FingerChanged(int fingerId, TouchPhase phase, Vec2 position);
    // Lets go of everything, as on going to the background.
    static void ReleaseAll();

    // For the frame loop.
    static void BeginFrame();
};

}  // namespace engine
