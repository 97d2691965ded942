#pragma once

#include <optional>

#include "engine/render/gl/device.h"
#include "engine/render/sky_painter.h"

namespace engine::gl {

// A globe round the eye that shows the sky's panorama wherever nothing else has been drawn.
class SkyDome {
public:
    SkyDome();

    // When the sky's look has changed, starts painting it on another thread. Draw waits for the result.
    void Prepare(const Material& skybox);
    void Draw(Device& device, const Mat4& directionToClip);

private:
    Mesh globe;
    Asset<Material> material = Material::Create("Hidden/SkyDome");
    std::optional<SkyLook> paintedLook;
};

}  // namespace engine::gl
