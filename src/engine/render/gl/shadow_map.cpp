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
        for (const DrawItem& item : MeshGrid::Instance().Collect(Frustum{worldToClip}, camera.cullingMask)) {
            if (!item.castsShadows) continue;
            item.material->isDoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
            device.DrawMesh(item.mesh->ForShadow(), item.part, item.localToWorld);
        }
    }
}

void ShadowMap::BindAsTarget() {
    const bool isNew = !framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (!isNew) return;

    glActiveTexture(GL_TEXTURE0 + Program::kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depth.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kResolution, kResolution);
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
