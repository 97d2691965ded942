#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace engine::gl {

// What OpenGL holds of a texture.
struct TextureState {
    TextureName texture;
    FramebufferName framebuffer;
    RenderbufferName depth;
    bool hasStaleMipmaps = false;
};

// Puts textures into OpenGL, where their alpha is premultiplied so that filtering leaves no dark fringes.
class Textures {
public:
    // To the active unit, uploading what is new.
    static void Bind(const Texture& texture);
    static void BindAsTarget(const RenderTexture& texture, bool needsDepth);
    static Bitmap Read(const RenderTexture& texture);

private:
    static TextureState& Prepare(const Texture& texture);
};

// Gives a renderbuffer its storage and attaches it to the bound framebuffer.
void AttachRenderbuffer(RenderbufferName& buffer, GLenum attachment, Vec2 size, int samples = 0);

}  // namespace engine::gl
