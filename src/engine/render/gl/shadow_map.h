#pragma once

#include "engine/render/frustum.h"
#include "engine/render/gl/device.h"

namespace engine {
class Camera;
}

namespace engine::gl {

// How far the light gets, in a small patch of the world in front of the camera. Shadows fade out at its
// border.
class ShadowMap {
public:
    // The patch that the map covers: light falls unhindered on anything that doesn't touch it.
    static Frustum Patch(const Camera& camera, Vec3 toLight);

    // Draws the casters, binds the map to its unit, and tells `view` how to look things up in it.
    void Draw(Device& device, const Camera& camera, ViewUniforms& view);

private:
    void BindAsTarget();

    Asset<Material> casterMaterial = Material::Create("Hidden/ShadowCaster");
    TextureName depth;
    FramebufferName framebuffer;
};

}  // namespace engine::gl
