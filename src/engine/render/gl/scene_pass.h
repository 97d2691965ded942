#pragma once

#include <set>
#include <unordered_set>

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

    // What a software renderer compiles a program's code anew for: the program, the blending and depth
    // writes, and each texture's sampling and whether its sides are powers of two; and whether the program
    // without shadows is wanted too.
    using DrawState = std::tuple<std::string, unsigned, Blend, bool, std::vector<std::array<int, 5>>>;

    // Prepares what new materials need before they are seen, out of sight; see scene_pass.cpp.
    void Warm();
    void WarmWith(const Material& material, bool mayBeUnshadowed);
    void Cull(const Camera& camera, float fogEnd);
    void DrawEntries(std::span<const Entry> entries, const Camera& camera, const Material* replacement);
    void DrawBillboards(const BillboardRenderer& renderer, const Camera& camera);
    void DrawDebugLines();

    Device& device;
    ShadowMap shadowMap;
    SkyDome skyDome;
    Asset<Material> lineMaterial = Material::Create("Particle", Blend::Transparent);

    // What has been drawn with once already, ahead of being seen.
    std::uint64_t warmedArrangement = ~std::uint64_t{0};
    size_t warmedBillboards = 0;
    std::unordered_set<const Material*> warmedMaterials;
    std::set<DrawState> warmedStates;
    Mesh speck{{Vec3{0}, Vec3{0}, Vec3{0}}, {kUp, kUp, kUp}, {Vec2{0}, Vec2{0}, Vec2{0}}, {0, 1, 2}};

    ViewUniforms view;
    std::vector<DrawItem> items;
    std::vector<Entry> opaque;
    std::vector<Entry> blended;
};

}  // namespace engine::gl
