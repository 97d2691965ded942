#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Camera;

// The root of a tree of widgets. The outermost canvas fills the screen and scales its tree, so that world
// units are screen pixels; one inside another only gives its part of the tree an order of its own.
class Canvas : public Widget {
public:
    // Expand keeps the whole reference size on the screen; Match follows its width, its height or a blend.
    enum class Scaling { Expand, Match };

    static void Describe(Fields<Canvas>& fields);

    // Higher orders are drawn later and touched first.
    int sortingOrder = 0;
    // The screen that the tree is designed for. Without one a unit is a pixel.
    std::optional<Vec2> referenceSize;
    Scaling scaling = Scaling::Expand;
    float match = 0;  // 0 follows the width, 1 the height
    // When set, the canvas fills this camera's render texture in place of the screen, and takes no touches.
    Ref<Camera> camera;

    // The running outermost canvases, oldest first.
    static std::vector<Canvas*> Roots();
    bool IsRoot() const;
    // Pixels per unit, of an outermost canvas.
    float ScaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Arrange() override;
    Vec2 SurfaceSize() const;
};

// Fades everything at and below its object, and can shut it off from touches.
class FadeGroup : public Component {
public:
    static void Describe(Fields<FadeGroup>& fields);

    float alpha = 1;
    // When false the controls below ignore touches, but still stop them.
    bool interactable = true;
    // When false touches pass through.
    bool blocksTouches = true;
};

// Cuts off drawing and touches below its object at its rectangle.
class RectMask : public Widget {};

}  // namespace engine
