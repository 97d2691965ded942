#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Camera;

// What an object inherits from the canvases, fade groups, masks and controls at and above it.
struct Surroundings {
    static Surroundings Of(Object& object);

    // Takes in the components of the next object down.
    void Enter(Object& object);
    // Whether anything in that world rectangle can be seen.
    bool Shows(const Rect& area) const;

    int order = 0;
    Color tint;
    bool grey = false;
    bool blocksTouches = true;
    bool isMasked = false;
    // Empty outside a running canvas.
    Rect clip;
    // Pressed controls shrink what is drawn: a world point goes to point * pressScale + pressShift.
    float pressScale = 1;
    Vec2 pressShift;
};

// A running graphic in its place.
struct PlacedGraphic {
    bool StopsTouchAt(Vec2 point) const;
    bool IsVisible() const;

    Graphic* graphic;
    Surroundings surroundings;
};

// In drawing order: the screen's graphics, or those that a camera draws.
std::vector<PlacedGraphic> CollectGraphics(const Camera* camera = nullptr);
// The object of the topmost one that stops a touch at the point.
Ref<Object> TopmostAt(const std::vector<PlacedGraphic>& graphics, Vec2 point);

}  // namespace engine
