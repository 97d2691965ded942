/*
 * Shows the sky as a textured globe and repaints it only when its look changes. Prepare starts the
 * painting on another thread and gives the material two textures whose painters share that one
 * job, so the first painter to run waits for it. Draw puts the globe on screen with a matrix that
 * takes directions straight to clip space.
 */
#include "engine/render/gl/sky_dome.h"

#include <future>

namespace engine::gl {
namespace {

constexpr std::uint32_t kColumns = 40;
constexpr std::uint32_t kRows = 24;

Mesh MakeGlobe() {
    std::vector<Vec3> directions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t row = 0; row <= kRows; ++row) {
        for (std::uint32_t column = 0; column <= kColumns; ++column) {
            uvs.emplace_back(static_cast<float>(column) / kColumns, (1 - std::cos(kPi * row / kRows)) / 2);
            // The last column repeats the first one's directions but has u at 1 instead of 0, so
            // the globe closes without a gap and the picture doesn't run backwards across the last
            // strip.
            directions.push_back(
                PanoramaDirection({static_cast<float>(column % kColumns) / kColumns, uvs.back().y}));
            if (row == kRows || column == kColumns) continue;
            const std::uint32_t here = row * (kColumns + 1) + column;
            const std::uint32_t above = here + kColumns + 1;
            triangles.insert(triangles.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return {directions, directions, std::move(uvs), std::move(triangles)};
}

// Painted once on another thread, and each of its planes taken by its own texture.
struct Painting {
    std::future<SkyPlanes> planes;
    std::optional<SkyPlanes> painted;

    SkyPlanes& Get() {
        // A future gives up its result only once, so it is kept for the second painter.
        if (!painted) painted = planes.get();
        return *painted;
    }
};

}  // namespace

SkyDome::SkyDome() : globe(MakeGlobe()) {}

void SkyDome::Prepare(const Material& skybox) {
    const SkyLook look = SkyLook::Of(skybox);
    if (std::exchange(paintedLook, look) == look) return;
    const auto painting = std::make_shared<Painting>(
        std::async(std::launch::async, [look] { return SplitSky(PaintSky(look)); }));
    material->SetMainTexture(
        Texture::FromPainter("sky", {}, [painting] { return std::move(painting->Get().brightness); },
                             {TextureWrap::Clamp, false, TextureFilter::Bilinear, 1}));
    material->SetTexture(
        "_TintTex",
        Texture::FromPainter("sky's tint", {}, [painting] { return std::move(painting->Get().tint); },
                             {TextureWrap::Clamp, false, TextureFilter::Bilinear, 2}));
}

void SkyDome::Draw(Device& device, const Mat4& directionToClip) {
    device.Use(*material);
    // Far things are drawn after the sky, and the globe's depth must not hide them.
    // ScenePass::Draw turns the mask on again before it clears the depth.
    glDepthMask(GL_FALSE);
    device.DrawMesh(globe, 0, directionToClip);
}

}  // namespace engine::gl
