#pragma once

#include "engine/render/texture.h"

namespace engine {

// A second base for a component on a camera's object: while that is enabled, it reworks the camera's picture
// before the interface is drawn over it. Several run in the order of the components.
class ImageEffect {
public:
    // While this is false the effect is skipped, and costs nothing.
    virtual bool ChangesImage() const { return true; }
    // Must fill `destination`, usually by Graphics::Blit.
    virtual void OnRenderImage(const Asset<RenderTexture>& source,
                               const Asset<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

}  // namespace engine
