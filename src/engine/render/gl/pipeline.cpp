/*
 * Composes a frame from the cameras' pictures and the interface. For each camera, DrawScene
 * renders into a temporary texture, ApplyEffects passes that from effect to effect, and Fill lays
 * the result into the viewport. DrawFrame orders this work so that the renderer is kept busy while
 * the processor does other things: it prepares the first screen camera early and has the interface
 * collected while a picture is being finished. The cameras share the device, the scene pass and
 * the multisampled target, so they are drawn one after another.
 */
#include "engine/render/gl/pipeline.h"

#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/overlay.h"
#include "engine/scene/object.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

Rect WholeOf(const RenderTexture* target) {
    return {{}, target ? target->Size() : Screen::Size()};
}

// Hands the rectangle to glViewport or glScissor.
void SetRect(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    // The edges are rounded, not the size, so neighbours stay flush: widths 0 to 100.4 and 100.4
    // to 201 become 0 to 100 and 100 to 201. A negative size, which OpenGL rejects, becomes 0.
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(rect.max)} - min, 0);
    set(min.x, min.y, size.x, size.y);
}

void BindTarget(const RenderTexture* target, const Rect& viewport) {
    target ? Textures::BindAsTarget(*target, false) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetRect(glViewport, viewport);
}

// Each effect reads the latest picture and writes to a fresh texture of the same size. If one
// fails, its result is dropped and the next effect gets the picture from before it.
Asset<RenderTexture> ApplyEffects(const Camera& camera, Asset<RenderTexture> picture) {
    for (const Ref<Component>& component : camera.object.GetAll<Component>()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.Get());
        if (!effect || !component->IsRunning() || !effect->ChangesImage()) continue;
        const Asset<RenderTexture> result = RenderTexture::Temporary(picture->Width(), picture->Height());
        if (Faults::Guard(*component, [&] { effect->OnRenderImage(picture, result); })) picture = result;
    }
    return picture;
}

}  // namespace

void Pipeline::DrawFrame(const RenderTexture* screen, const Callback& beforeScreen) {
    device.BeginFrame();
    MeshGrid::Instance().Refresh();
    // Effects and the callback run between the steps below, and a camera may be gone afterwards,
    // so each Ref is tested again before use.
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Textures first, as the other cameras may see them.
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->targetTexture) DrawToTexture(*camera, nullptr);
    }
    // The first camera of the screen culls and draws its shadows while the screen is left alone.
    const auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) {
        return camera && !camera->targetTexture && !camera->PixelRect().IsEmpty();
    });
    if (first != cameras.end()) {
        scenePass.Prepare(**first, nullptr);
        prepared = first->Get();
    }
    if (beforeScreen) beforeScreen();

    BindTarget(screen, WholeOf(screen));
    // Black remains wherever no camera's viewport reaches.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Filled by the first screen camera that has a visible viewport, and drawn once after all of
    // them. If there was no such camera, it is collected below.
    std::optional<Overlay> overlay;
    for (const Ref<Camera>& camera : cameras) {
        if (camera && !camera->targetTexture) DrawCamera(*camera, screen, nullptr, &overlay);
    }
    if (!overlay) overlay = CollectOverlay(nullptr, screen);
    DrawOverlay(*overlay, screen);
    // A frame held back for the next one to show is shaded while that one is updated.
    device.HandOver();
    // Still set if the prepared camera never got as far as DrawScene. Cleared, the address can't
    // be mistaken for that of a camera in the next frame.
    prepared = nullptr;
}

void Pipeline::DrawToTexture(const Camera& camera, const Material* replacement) {
    const Asset<RenderTexture> target = camera.targetTexture;
    // Needed here as well, because a camera can be drawn by hand, outside DrawFrame.
    MeshGrid::Instance().Refresh();
    DrawCamera(camera, target.get(), replacement);
    if (!replacement) DrawOverlay(CollectOverlay(&camera, target.get()), target.get());
}

// The source must not be the destination: OpenGL leaves undefined what a draw reads from the
// texture it is writing.
void Pipeline::Blit(const Asset<Texture>& source, const RenderTexture& destination, Material* material) {
    BindTarget(&destination, WholeOf(&destination));
    Fill(source, material ? *material : *copy, false);
}

// A texture that declines anti-aliasing wins over the global setting, and only Automatic lets the
// kind of renderer decide.
EdgeSmoothing Pipeline::SmoothingFor(const Camera& camera) const {
    if (camera.targetTexture && !camera.targetTexture->antiAliasing) return EdgeSmoothing::None;
    if (Graphics::edgeSmoothing != EdgeSmoothing::Automatic) return Graphics::edgeSmoothing;
    return device.IsSoftware() ? EdgeSmoothing::Filter : EdgeSmoothing::Multisample;
}

void Pipeline::DrawCamera(const Camera& camera, const RenderTexture* target, const Material* replacement,
                          std::optional<Overlay>* overlay) {
    const Rect viewport = camera.PixelRect();
    if (viewport.IsEmpty()) return;
    const Asset<RenderTexture> picture = ApplyEffects(camera, DrawScene(camera, replacement));
    // A texture takes on a see-through background; the screen shows through it what was there before.
    const bool isSeeThrough = camera.clearMode == ClearMode::Color && camera.backgroundColor.a < 1;
    const bool blends = camera.clearMode == ClearMode::Depth || (isSeeThrough && !camera.targetTexture);
    BindTarget(target, viewport);
    // Binding another target sets the renderer to work on the picture, which the filter must wait for: the
    // interface can be collected meanwhile.
    if (overlay && !*overlay) *overlay = CollectOverlay(nullptr, target);
    Fill(picture, SmoothingFor(camera) == EdgeSmoothing::Filter ? *edgeFilter : *copy, blends);
}

Asset<RenderTexture> Pipeline::DrawScene(const Camera& camera, const Material* replacement) {
    const glm::ivec2 size = camera.PixelRect().Size();
    const Asset<RenderTexture> picture = RenderTexture::Temporary(size.x, size.y);
    const bool isMultisampled = SmoothingFor(camera) == EdgeSmoothing::Multisample;
    // The mark is taken away whichever camera comes, so a preparation serves one drawing at most.
    // If another camera is drawn in between, its own Prepare replaces the pass's state, and the
    // first one is prepared afresh.
    if (std::exchange(prepared, nullptr) != &camera) scenePass.Prepare(camera, replacement);
    isMultisampled ? BindMultisampleTarget(size) : Textures::BindAsTarget(*picture, true);
    // The multisampled target may be larger than the picture, which then fills only its lower left
    // corner.
    glViewport(0, 0, size.x, size.y);
    scenePass.Draw(camera, replacement);
    if (isMultisampled) {
        Textures::BindAsTarget(*picture, false);
        // Binding GL_FRAMEBUFFER sets the reading side too, so this must come after the picture is
        // bound. The blit averages the samples into the picture; for a multisampled source, OpenGL
        // ES demands equal rectangles on both sides.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.framebuffer.Get());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return picture;
}

void Pipeline::BindMultisampleTarget(Vec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.framebuffer.Get());
    // Width and height grow separately: after 800 by 600 and 600 by 900, the target is 800 by 900,
    // and either size fits without new storage.
    size = glm::max(size, multisampled.size);
    if (std::exchange(multisampled.size, size) == size) return;
    AttachRenderbuffer(multisampled.color, GL_COLOR_ATTACHMENT0, size, kSamples);
    AttachRenderbuffer(multisampled.depth, GL_DEPTH_ATTACHMENT, size, kSamples);
}

void Pipeline::Fill(const Asset<Texture>& source, Material& material, bool blends) {
    material.SetMainTexture(source);
    device.Use(material);
    // Must follow Use, which turns blending off for an opaque material; the blend function is
    // already set.
    if (blends) glEnable(GL_BLEND);
    device.FillViewport();
    // Held any longer, a temporary texture wouldn't return to its pool.
    material.SetMainTexture(nullptr);
}

Overlay Pipeline::CollectOverlay(const Camera* camera, const RenderTexture* target) {
    Overlay overlay{WholeOf(target).Size()};
    // If collecting fails, what was gathered until then is still returned, and the frame goes on.
    Faults::Guard(Entity::Process(), [&] { Overlay::collect(overlay, camera); });
    return overlay;
}

void Pipeline::DrawOverlay(const Overlay& overlay, const RenderTexture* target) {
    if (overlay.Indices().empty()) return;
    const Rect whole = WholeOf(target);

    std::vector<StreamVertex> vertices;
    vertices.reserve(overlay.Vertices().size());
    // Pixels become clip coordinates from -1 to 1: on a target of 800 by 600, (400, 150) becomes
    // (0, -0.5).
    for (const OverlayVertex& vertex : overlay.Vertices())
        vertices.push_back({{vertex.position / whole.Size() * 2.f - 1.f, 0}, vertex.uv, vertex.color});
    BindTarget(target, whole);
    device.Stream(vertices, overlay.Indices());
    // The batches are ranges of the one streamed index buffer, blended over each other in their
    // order. Texture and greyness are set before Use, which sends them to the program.
    for (const Overlay::Batch& batch : overlay.Batches()) {
        overlayMaterial->SetMainTexture(std::const_pointer_cast<Texture>(batch.style.texture));
        overlayMaterial->SetFloat("_Grey", batch.style.isGrey);
        device.Use(*overlayMaterial);
        if (batch.style.clip) {
            glEnable(GL_SCISSOR_TEST);
            SetRect(glScissor, batch.style.clip->Intersection(whole));
        }
        device.DrawStream(GL_TRIANGLES, batch.firstIndex, batch.indexCount);
        // Left on, the scissor would cut off the next batch without a clip, and later clears and
        // blits too.
        glDisable(GL_SCISSOR_TEST);
    }
    overlayMaterial->SetMainTexture(nullptr);
}

}  // namespace engine::gl
