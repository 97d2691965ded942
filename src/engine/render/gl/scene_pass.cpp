#include "engine/render/gl/scene_pass.h"

#include <limits>
#include <map>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/billboard_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/light.h"
#include "engine/render/running_list.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

namespace engine::gl {
namespace {

// What is smaller than this share of its distance covers about two pixels, and is left out.
constexpr float kSmallestSeen = 0.003f;
constexpr float kFar = 20;
// A software renderer shades what it has been handed on its other threads, while this one goes on. Handed
// over in pieces of this many triangles, most of the scene is shaded while the rest is handed over; smaller
// pieces cost more than they overlap.
constexpr int kTrianglesPerHandOver = 4000;

ViewUniforms ViewOf(const Camera& camera, const Material& sky) {
    const Ref<Light> light = Light::Current();
    const Quat aim =
        light ? light->object.Rotation() : Euler(sky.GetFloat("_LightPitch"), sky.GetFloat("_LightYaw"), 0);
    const Color tint = light ? light->color * light->intensity : Color::White();
    const float fogStart = sky.GetFloat("_FogStart");
    // Without the sky behind it there is nothing to fade into.
    const bool hasFog = camera.clearMode == ClearMode::Skybox;
    return {
        .worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
        .eye = {camera.object.Position(), 1},
        .toLight = {aim * -kForward, light ? light->shadowStrength : 1},
        .lightColor = sky.GetColor("_LightColor") * tint,
        .ambientAbove = sky.GetColor("_AmbientAbove"),
        .ambientBelow = sky.GetColor("_AmbientBelow"),
        .skyColor = sky.GetColor("_SkyColor"),
        .horizonColor = sky.GetColor("_HorizonColor"),
        .seaColor = Lerp(sky.GetColor("_CloudShade"), sky.GetColor("_CloudColor"), 0.5f),
        .fogAndShadow = {fogStart, hasFog ? 1 / std::max(sky.GetFloat("_FogEnd") - fogStart, 1.f) : 0, 0, 0},
    };
}

// The sky is always seen in perspective.
Mat4 DirectionToClip(const Camera& camera) {
    const Mat4 projection =
        camera.orthographic ? glm::perspectiveLH_NO(Radians(camera.fieldOfView), camera.Aspect(), 0.1f, 10.f)
                            : camera.ProjectionMatrix();
    const Quat skyTurn = Euler(0, Sky::Current()->GetFloat("_Rotation"), 0);
    return projection * glm::mat4_cast(Inverse(camera.object.Rotation()) * skyTurn);
}

}  // namespace

bool ScenePass::Entry::IsFar() const {
    // By distance alone, later parts too: the tops of the near floors are later parts, with more pixels than
    // anything else, and they are best shaded while the far things are handed over.
    return distance > kFar;
}

void ScenePass::Prepare(const Camera& camera, const Material* replacement) {
    const Asset<Material> sky = Sky::Current();
    if (camera.clearMode == ClearMode::Skybox) skyDome.Prepare(*sky);
    view = ViewOf(camera, *sky);
    Cull(camera, view.fogAndShadow.y > 0 ? sky->GetFloat("_FogEnd") : std::numeric_limits<float>::infinity());
    if (replacement) blended.clear();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (!opaque.empty() || !blended.empty()) shadowMap.Draw(device, camera, view);
}

void ScenePass::Draw(const Camera& camera, const Material* replacement) {
    const bool hasSky = camera.clearMode == ClearMode::Skybox;
    const Color back = camera.clearMode == ClearMode::Color ? camera.backgroundColor : Color::Clear();
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    device.SetView(view);
    trianglesHandedOver = device.statistics.triangles;
    const auto firstFar = std::ranges::find_if(opaque, &Entry::IsFar);
    DrawEntries({opaque.begin(), firstFar}, camera, replacement);
    // Near things have most of the pixels and far ones most of the vertices: the former are shaded while
    // the latter are handed over. So is the sky, drawn before the far things as they hide little of it.
    HandOver();
    if (hasSky) skyDome.Draw(device, DirectionToClip(camera));
    DrawEntries({firstFar, opaque.end()}, camera, replacement);
    DrawEntries(blended, camera, nullptr);
    DrawDebugLines();
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::Cull(const Camera& camera, float fogEnd) {
    const Frustum frustum{view.worldToClip};
    const Vec3 eye = view.eye;
    const auto isSeen = [&](const Bounds& bounds, const Material& material) {
        const float gap = Distance(eye, glm::clamp(eye, bounds.Min(), bounds.Max()));
        return gap * material.GetFloat("_Fog") <= fogEnd;
    };

    opaque.clear();
    blended.clear();
    items = MeshGrid::Instance().Collect(frustum, camera.cullingMask);
    const Frustum shadowPatch = ShadowMap::Patch(camera, view.toLight);
    const bool hasShadows = view.toLight.w > 0;
    for (const DrawItem& item : items) {
        const float distance = Distance(eye, item.bounds.center);
        const bool isSpeck = !camera.orthographic && Length(item.bounds.size) < distance * kSmallestSeen;
        if (isSpeck || !isSeen(item.bounds, *item.material)) continue;
        (item.material->GetBlend() == Blend::Opaque ? opaque : blended)
            .push_back({distance, &item, nullptr, hasShadows && shadowPatch.Touches(item.bounds)});
    }
    for (const BillboardRenderer* renderer : RunningList<BillboardRenderer>()) {
        if (renderer->MaterialCount() == 0 || !renderer->Materials().front()) continue;
        if (!camera.cullingMask.Contains(renderer->object.Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds) && isSeen(bounds, *renderer->Materials().front()))
            blended.push_back({Distance(eye, bounds.center), nullptr, renderer});
    }

    // Changing the material costs more than the overdraw that a strict order by distance would save, so
    // materials take turns by their nearest use. A renderer's later materials may lie over its earlier ones.
    std::ranges::stable_sort(opaque, {}, &Entry::distance);
    std::map<std::pair<const Material*, bool>, size_t> turns;
    for (const Entry& entry : opaque)
        turns.emplace(std::pair{entry.item->material, entry.isShadowed}, turns.size());
    std::ranges::stable_sort(opaque, {}, [&](const Entry& entry) {
        return std::tuple{entry.IsFar(), entry.item->part, turns[{entry.item->material, entry.isShadowed}]};
    });
    std::ranges::stable_sort(blended, std::greater{}, &Entry::distance);
}

void ScenePass::DrawEntries(std::span<const Entry> entries, const Camera& camera,
                            const Material* replacement) {
    std::pair<const Material*, bool> inUse{};
    for (const Entry& entry : entries) {
        if (entry.billboards) {
            DrawBillboards(*entry.billboards, camera);
            inUse = {};
            continue;
        }
        const Material* material = replacement ? replacement : entry.item->material;
        const std::pair wanted{material, entry.isShadowed};
        if (std::exchange(inUse, wanted) != wanted) device.Use(*material, entry.isShadowed);
        device.DrawMesh(entry.item->MeshAt(entry.distance), entry.item->part, entry.item->localToWorld);
        if (device.statistics.triangles - trianglesHandedOver >= kTrianglesPerHandOver) HandOver();
    }
}

void ScenePass::HandOver() {
    device.HandOver();
    trianglesHandedOver = device.statistics.triangles;
}

void ScenePass::DrawBillboards(const BillboardRenderer& renderer, const Camera& camera) {
    std::vector<Billboard> billboards;
    renderer.AddBillboards(billboards);
    if (billboards.empty()) return;

    const Vec3 right = camera.object.Right();
    const Vec3 up = camera.object.Up();
    std::vector<StreamVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Billboard& billboard : billboards) {
        const float cosine = std::cos(Radians(billboard.roll));
        const float sine = std::sin(Radians(billboard.roll));
        const Vec3 across = (right * cosine + up * sine) * billboard.size.x;
        const Vec3 upward = (up * cosine - right * sine) * billboard.size.y;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            vertices.push_back({billboard.position + across * (corner.x - 0.5f) + upward * (corner.y - 0.5f),
                                billboard.uv.min + corner * billboard.uv.Size(), billboard.color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    device.Use(*renderer.Materials().front());
    device.Stream(vertices, indices);
    device.DrawStream(GL_TRIANGLES, 0, indices.size());
}

void ScenePass::DrawDebugLines() {
    std::vector<StreamVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const DebugLines::Line& line : DebugLines::OfThisFrame()) {
        for (const Vec3& end : {line.from, line.to}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({end, {}, line.color});
        }
    }
    if (indices.empty()) return;
    device.Use(*lineMaterial);
    device.Stream(vertices, indices);
    device.DrawStream(GL_LINES, 0, indices.size());
}

}  // namespace engine::gl
