#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_grid.h"
#include "engine/scene/object.h"

namespace engine::gl {
namespace {

constexpr int kResolution = 640;
constexpr float kRadius = 13;
constexpr float kTexel = 2 * kRadius / kResolution;
// How far the patch's middle lies in front of the camera, and how far the patch reaches along the light.
constexpr float kLead = 12;
constexpr float kReach = 40;

Mat4 WorldToLightClip(const Camera& camera, Vec3 toLight) {
    const Quat toLightSpace = Inverse(LookRotation(-toLight, std::abs(toLight.y) > 0.999f ? kForward : kUp));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec3 middle = toLightSpace * (camera.object.Position() + camera.object.Forward() * kLead);
    const Vec3 snapped = glm::round(middle / kTexel) * kTexel;
    return glm::orthoLH_NO(-kRadius, kRadius, -kRadius, kRadius, -kReach, kReach) *
           ComposeMatrix(-snapped, toLightSpace, Vec3{1});
}

// How many items from `first` on are one renderer's parts, each once and in order, which all cast shadows
// alike: those can be cast in a single call, as they all draw with the same material here. 0 where they
// can't.
size_t WholeCaster(std::span<const DrawItem> items, size_t first) {
    const DrawItem& head = items[first];
    const int parts = head.mesh->PartCount();
    if (head.part != 0 || parts < 2 || first + parts > items.size()) return 0;
    for (int part = 1; part < parts; ++part) {
        const DrawItem& item = items[first + part];
        const bool isSame = item.mesh == head.mesh && item.part == part && item.castsShadows &&
                            item.material->isDoubleSided == head.material->isDoubleSided &&
                            item.localToWorld == head.localToWorld;
        if (!isSame) return 0;
    }
    return parts;
}

}  // namespace

Frustum ShadowMap::Patch(const Camera& camera, Vec3 toLight) {
    return Frustum{WorldToLightClip(camera, toLight)};
}

void ShadowMap::Draw(Device& device, const Camera& camera, ViewUniforms& view) {
    const Mat4 worldToClip = WorldToLightClip(camera, view.toLight);
    view.worldToShadow = ComposeMatrix(Vec3{0.5f}, {}, Vec3{0.5f}) * worldToClip;
    view.fogAndShadow.z = kTexel;
    view.fogAndShadow.w = 1.f / kResolution;

    BindAsTarget();
    device.SetView({.worldToClip = worldToClip});
    device.Use(*casterMaterial);
    glViewport(0, 0, kResolution, kResolution);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (view.toLight.w > 0) {
        const std::vector<DrawItem> items =
            MeshGrid::Instance().Collect(Frustum{worldToClip}, camera.cullingMask);
        for (size_t index = 0; index < items.size(); ++index) {
            const DrawItem& item = items[index];
            if (!item.castsShadows) continue;
            item.material->isDoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
            const size_t whole = WholeCaster(items, index);
            if (whole == 0) {
                device.DrawMesh(item.mesh->ForShadow(), item.part, item.localToWorld);
            } else {
                device.DrawWholeMesh(item.mesh->ForShadow(), item.localToWorld);
                index += whole - 1;
            }
        }
    }
}

void ShadowMap::BindAsTarget() {
    const bool isNew = !framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (!isNew) return;

    glActiveTexture(GL_TEXTURE0 + Program::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth.Get());
    // The patch is 80 m deep along the light, so 16 bits tell depths apart to about a millimetre, and the map
    // takes half the memory of a 32-bit one.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kResolution, kResolution);
    constexpr std::pair<GLenum, GLint> kParameters[] = {
        {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
        {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
        {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
        {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
        {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE},
    };
    for (const auto& [parameter, value] : kParameters) glTexParameteri(GL_TEXTURE_2D, parameter, value);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Get(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

}  // namespace engine::gl
