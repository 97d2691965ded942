#pragma once

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_dome.h"
#include "engine/render/mesh_grid.h"

namespace engine {
class BillboardRenderer;
}

namespace engine::gl {

// Draws the world as one camera sees it: shadows, opaque surfaces, the sky behind them, then what is blended.
class ScenePass {
public:
    explicit ScenePass(Device& device) : device(device) {}

    // Finds what the camera sees and draws the shadow map, which leaves another framebuffer bound.
    void Prepare(const Camera& camera, const Material* replacement);
    // Clears the bound framebuffer and draws into it.
    void Draw(const Camera& camera, const Material* replacement);

private:
    // A mesh or a set of billboards that is seen.
    struct Entry {
        float distance;
        const DrawItem* item;
        const BillboardRenderer* billboards;
        bool isShadowed = true;

        bool IsFar() const;
    };

    void Cull(const Camera& camera, float fogEnd);
    void DrawEntries(std::span<const Entry> entries, const Camera& camera, const Material* replacement);
    void DrawBillboards(const BillboardRenderer& renderer, const Camera& camera);
    void DrawDebugLines();
    // Device::HandOver, counting the triangles handed over.
    void HandOver();

    Device& device;
    ShadowMap shadowMap;
    SkyDome skyDome;
    Asset<Material> lineMaterial = Material::Create("Particle", Blend::Transparent);

    ViewUniforms view;
    int trianglesHandedOver = 0;  // in this frame, when the renderer was last set to work
    std::vector<DrawItem> items;
    std::vector<Entry> opaque;
    std::vector<Entry> blended;
};

}  // namespace engine::gl
