#pragma once

#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/textures.h"
#include "engine/render/overlay.h"

namespace engine::gl {

// Puts frames together. Each camera draws a picture of its own, which goes through its effects and is then
// laid into its viewport; the interface comes last. Where a target is a pointer, null is the window.
class Pipeline {
public:
    // `beforeScreen` is called once the first screen camera's shadows are handed over, before the screen is
    // touched: a frame still waiting to be shown can go then, while the renderer works on them.
    void DrawFrame(const RenderTexture* screen, const Callback& beforeScreen = nullptr);
    void DrawToTexture(const Camera& camera, const Material* replacement);
    // Without a material, a plain copy.
    void Blit(const Asset<Texture>& source, const RenderTexture& destination, Material* material);

    Graphics::Statistics Statistics() const { return device.statistics; }

private:
    // Four samples a pixel, kept at the size of the biggest picture so far.
    struct MultisampleTarget {
        FramebufferName framebuffer;
        RenderbufferName color;
        RenderbufferName depth;
        Vec2 size;
    };

    EdgeSmoothing SmoothingFor(const Camera& camera) const;
    // A camera of the screen collects the screen's interface into `overlay`, if it is still empty, while
    // the renderer finishes the camera's picture.
    void DrawCamera(const Camera& camera, const RenderTexture* target, const Material* replacement,
                    std::optional<Overlay>* overlay = nullptr);
    Asset<RenderTexture> DrawScene(const Camera& camera, const Material* replacement);
    void BindMultisampleTarget(Vec2 size);
    void Fill(const Asset<Texture>& source, Material& material, bool blends);
    static Overlay CollectOverlay(const Camera* camera, const RenderTexture* target);
    void DrawOverlay(const Overlay& overlay, const RenderTexture* target);

    Device device;
    ScenePass scenePass{device};
    MultisampleTarget multisampled;
    const Camera* prepared = nullptr;  // culled, with its shadows drawn, in this frame
    Asset<Material> copy = Material::Create("Hidden/Copy");
    Asset<Material> edgeFilter = Material::Create("Hidden/SmoothEdges");
    Asset<Material> overlayMaterial = Material::Create("Hidden/Overlay", Blend::Transparent);
};

}  // namespace engine::gl
