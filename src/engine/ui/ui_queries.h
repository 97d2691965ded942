#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

// What is on the screen, as a player would find it. Positions are pixels from the bottom left.
namespace engine {

// A button or toggle that a tap would work now.
struct ReachableControl {
    Ref<Control> control;
    Vec2 position;     // its centre or, where that is covered, another point that reaches it
    std::string text;  // the first visible text in it
};

// Those that aren't empty, in drawing order.
std::vector<std::string> VisibleTexts();
std::vector<ReachableControl> ReachableControls();

// The object of the topmost graphic that stops a touch there.
Ref<Object> TouchedObjectAt(Vec2 point);
// The object whose pointer listeners would get that touch; empty when none would.
Ref<Object> TouchReceiverAt(Vec2 point);

// Active and, under a canvas, neither faded out, scaled away nor wholly off the screen or its mask.
bool IsVisible(Object& object);
// The same for a running component; a graphic must also not be clear.
bool IsVisible(Component& component);
// Just a point for an object without a rectangle.
Rect ScreenRect(Object& object);

}  // namespace engine
