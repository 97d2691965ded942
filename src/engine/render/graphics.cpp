/*
 * Routes the drawing calls to one shared pipeline, made on first need. A frame goes to the window
 * if there is one and otherwise to a temporary texture; the captures take that second path or
 * point a camera at a texture of their own, and then read the pixels back. Finish, LastFrame and
 * ShutDown look at the pipeline without making one.
 */
#include "engine/render/graphics.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/display/display.h"
#include "engine/render/camera.h"
#include "engine/render/gl/pipeline.h"

namespace engine {
namespace {

std::unique_ptr<gl::Pipeline> pipeline;

// The context has to exist before the pipeline is constructed. After ShutDown the next call builds
// a new one.
gl::Pipeline& RequirePipeline() {
    if (!pipeline) {
        Display::RequireContext();
        pipeline = std::make_unique<gl::Pipeline>();
    }
    return *pipeline;
}

// Gives the screen another size for as long as it lives.
class ScreenSizeOverride {
public:
    ScreenSizeOverride(int width, int height) { Screen::Resize(width, height); }
    ~ScreenSizeOverride() { Screen::Resize(realWidth, realHeight); }

private:
    // Members are initialized before the constructor's body runs, so these hold the size from
    // before Resize.
    int realWidth = Screen::Width();
    int realHeight = Screen::Height();
};

Asset<RenderTexture> DrawOffScreen() {
    const Asset<RenderTexture> screen = RenderTexture::Temporary(Screen::Width(), Screen::Height());
    RequirePipeline().DrawFrame(screen.get());
    return screen;
}

}  // namespace

void Graphics::DrawFrame() {
    if (Display::HasWindow()) {
        RequirePipeline().DrawFrame(nullptr, Display::PresentHeldFrame);
    } else {
        DrawOffScreen();
    }
}

Bitmap Graphics::Capture() {
    return DrawOffScreen()->ReadPixels();
}

Bitmap Graphics::Capture(int width, int height) {
    // Lives until the picture has been read, as the return value is made before the size is put
    // back.
    const ScreenSizeOverride size{width, height};
    return Capture();
}

Bitmap Graphics::Capture(Camera& camera, int width, int height) {
    const Asset<RenderTexture> picture = RenderTexture::Create(width, height);
    // The camera gets its own target back on both ways out, or it would go on drawing into this
    // picture.
    const Asset<RenderTexture> ownTarget = std::exchange(camera.targetTexture, picture);
    try {
        camera.Render();
    } catch (...) {
        camera.targetTexture = ownTarget;
        throw;
    }
    camera.targetTexture = ownTarget;
    return picture->ReadPixels();
}

void Graphics::Blit(const Asset<Texture>& source, const Asset<RenderTexture>& destination,
                    Material& material) {
    RequirePipeline().Blit(source, *destination, &material);
}

void Graphics::Blit(const Asset<Texture>& source, const Asset<RenderTexture>& destination) {
    RequirePipeline().Blit(source, *destination, nullptr);
}

void Graphics::Finish() {
    if (pipeline) glFinish();
}

Graphics::Statistics Graphics::LastFrame() {
    return pipeline ? pipeline->Statistics() : Statistics{};
}

void Graphics::ShutDown() {
    RenderTexture::ReleaseTemporaries();
    if (!pipeline) return;
    glFinish();
    pipeline.reset();
    gl::AbandonNames();
}

void Graphics::Render(const Camera& camera, const Material* replacement) {
    if (!camera.targetTexture) throw std::logic_error{camera.Label() + " has no texture to render to"};
    RequirePipeline().DrawToTexture(camera, replacement);
}

Bitmap RenderTexture::ReadPixels() const {
    // Reading needs the context too, even if nothing has been drawn yet.
    RequirePipeline();
    return gl::Textures::Read(*this);
}

}  // namespace engine
