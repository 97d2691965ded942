/*
 * Hashes the state from which the next frame would be drawn into one 64-bit number. A single
 * Digest is passed along in a fixed order: what the whole world shares, then each camera with the
 * loose renderers in its view, then billboards, debug lines and the screen's interface. Objects
 * and assets go in by address, and a mesh by its version as well.
 */
#include "engine/render/frame_digest.h"

#include <span>
#include <type_traits>

#include "engine/core/application.h"
#include "engine/render/billboard_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/light.h"
#include "engine/render/mesh_grid.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/running_list.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// FNV-1a, over the bytes of plain values: floats and the like, without padding.
class Digest {
public:
    template <class T>
    void Add(const T& value) {
        // Turns away types such as std::string or std::vector, whose own bytes are pointers and
        // sizes, not contents. It doesn't detect padding, which stays the caller's duty.
        static_assert(std::is_trivially_destructible_v<T>);
        AddBytes(std::as_bytes(std::span{&value, 1}));
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        static_assert(std::is_trivially_destructible_v<T>);
        // The count marks where a list ends: without it, an element moving from the end of one
        // list to the start of the next could leave the byte stream unchanged.
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }
    std::uint64_t Value() const { return value; }

private:
    void AddBytes(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) value = (value ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

void AddOverlay(Digest& digest, const Camera* camera, Vec2 size) {
    Overlay overlay{size};
    Overlay::collect(overlay, camera);
    digest.AddAll(std::span{overlay.Vertices()});
    digest.AddAll(std::span{overlay.Indices()});
    for (const Overlay::Batch& batch : overlay.Batches()) {
        digest.Add(batch.style.texture.get());
        digest.Add(batch.style.clip.value_or(Rect{}));
        digest.Add(batch.style.isGrey);
        digest.Add(batch.indexCount);
    }
}

// The renderers that changed lately and that the camera may see. Those at rest in the grid's cells are seen
// through its arrangements: what changes leaves its cell.
void AddLooseRenderers(Digest& digest, const Camera& camera) {
    // The product takes world space to clip space, so world bounds can be tested against it
    // directly.
    const Frustum frustum{camera.ProjectionMatrix() * camera.ViewMatrix()};
    for (const MeshRenderer* renderer : MeshGrid::Instance().Loose()) {
        if (!camera.cullingMask.Contains(renderer->object.Layer()) ||
            !frustum.Touches(renderer->WorldBounds()))
            continue;
        digest.Add(renderer);
        digest.Add(renderer->object.LocalToWorld());
        const Mesh* mesh = renderer->SharedMesh().get();
        digest.Add(mesh);
        // A renderer without a mesh still adds its address and matrix, then a null address and a
        // zero.
        digest.Add(mesh ? mesh->Version() : 0);
        for (const Asset<Material>& material : renderer->Materials()) digest.Add(material.get());
    }
}

}  // namespace

std::uint64_t DigestFrame() {
    Digest digest;
    digest.Add(MeshGrid::Instance().Arrangements());
    digest.Add(Sky::Current().get());
    // Without a light nothing is added here, so its coming or going changes the number.
    if (const Ref<Light> light = Light::Current()) {
        digest.Add(light->object.Rotation());
        digest.Add(light->color);
        digest.Add(light->intensity);
        digest.Add(light->shadowStrength);
    }
    // The cameras come in drawing order, so swapping the depths of two of them changes the result
    // even if nothing else does.
    for (const Ref<Camera>& camera : Camera::All()) {
        digest.Add(camera.Get());
        digest.Add(camera->ViewMatrix());
        digest.Add(camera->ProjectionMatrix());
        digest.Add(camera->PixelRect());
        digest.Add(camera->clearMode);
        digest.Add(camera->backgroundColor);
        digest.Add(camera->cullingMask);
        digest.Add(camera->targetTexture.get());
        AddLooseRenderers(digest, *camera);
        // Only a camera with a texture has an interface of its own to add; the screen's is shared
        // by its cameras and is added once, at the end.
        if (camera->targetTexture) AddOverlay(digest, camera.Get(), camera->targetTexture->Size());
    }
    // Billboards are gathered once and not culled by camera, so one that moves out of sight still
    // makes the frame count as different.
    std::vector<Billboard> billboards;
    for (const BillboardRenderer* renderer : RunningList<BillboardRenderer>())
        renderer->AddBillboards(billboards);
    // The const view is needed for AddAll to deduce its element type from a span of const
    // elements.
    digest.AddAll(std::span{std::as_const(billboards)});
    digest.AddAll(DebugLines::OfThisFrame());
    AddOverlay(digest, nullptr, Screen::Size());
    return digest.Value();
}

}  // namespace engine
