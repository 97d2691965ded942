#pragma once

#include "engine/ui/widget.h"

namespace engine {

class GraphicMesh;

// A widget that is drawn and can stop a touch. On its own it is a plain rectangle.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color;
    // When false touches pass through.
    bool touchTarget = true;
    // Widens the area that takes touches beyond the rectangle.
    float touchPadding = 0;
    bool grey = false;

    // How long one of its own units is in the world.
    float WorldUnit() const;

    // Adds the shapes to draw, in the object's own units.
    virtual void FillMesh(GraphicMesh& mesh);
    // Whether a touch inside the rectangle counts; the point is in the object's own units.
    virtual bool HitTest(Vec2 /*point*/) const { return true; }

private:
    friend class GraphicMesh;

    // How it was last drawn, to tell a scale that is being animated from one at rest. A frame may gather the
    // interface more than once, and each time it decides alike.
    float drawnScale = 0;
    std::int64_t drawnFrame = -2;
    bool isScaling = false;
};

}  // namespace engine
