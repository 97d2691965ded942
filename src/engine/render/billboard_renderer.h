#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A quad in the world that faces the camera.
struct Billboard {
    Vec3 position;
    Vec2 size{1};
    float roll = 0;  // degrees, anticlockwise on the screen
    Color color;
    Rect uv{{0, 0}, {1, 1}};
};

// The base of what is drawn as billboards, all with its first material (usually of the shader "Particle").
// They are drawn in the order given, and cast no shadows.
class BillboardRenderer : public Renderer {
public:
    // Called for each camera that sees WorldBounds(), and only when a frame is drawn.
    virtual void AddBillboards(std::vector<Billboard>& billboards) const = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
