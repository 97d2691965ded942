/*
 * Works out a camera's matrices, rays and conversions between world and screen, and finds the
 * cameras that are enabled. The projection and both conversions share HalfSizeAt, the half extent
 * of the view at a distance, so a pixel leads back to the point that was drawn there. PixelRect
 * places that view on the screen or the target texture.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/application.h"
#include "engine/render/graphics.h"
#include "engine/render/running_list.h"
#include "engine/scene/object.h"

namespace engine {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("minAspect", &Camera::minAspect);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearMode", &Camera::clearMode);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("viewportMin", &Camera::viewportMin);
    fields.Add("viewportMax", &Camera::viewportMax);
}

// A tagged camera wins even if it draws into a texture. Otherwise it is the first by depth that
// has no target texture, or null.
Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : All()) {
        if (camera->object.tag == "MainCamera") return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras{RunningList<Camera>().begin(), RunningList<Camera>().end()};
    // The id settles equal depths, so the order doesn't depend on which camera was enabled first.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        return std::pair{camera->depth, camera->Id()};
    });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    // The corners are rounded rather than the size, so viewports that share an edge meet without a
    // gap.
    return {glm::round(viewportMin * size), glm::round(viewportMax * size)};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    // An empty rectangle counts as square, because HalfSizeAt divides by the aspect.
    return rect.IsEmpty() ? 1 : rect.Width() / rect.Height();
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's placement, with its scale left out: a point p becomes back * (p
    // - position).
    const Quat back = Inverse(object.Rotation());
    return ComposeMatrix(back * -object.Position(), back, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
    // The planes of a frustum are given by its extent at the near plane.
    const Vec2 half = HalfSizeAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorldPoint({pixel, nearClip});
    // Any second point further along would do. In an orthographic view both points have the same
    // sideways offset, so all rays are parallel.
    return {origin, Normalized(ScreenToWorldPoint({pixel, nearClip + 100}) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = object.InverseTransformDirection(point - object.Position());
    const Vec2 half = HalfSizeAt(seen.z);
    // From -1 to 1 across the view. In perspective the extent is 0 in the camera's own plane, and
    // a point there is put at the centre instead of dividing by zero.
    const Vec2 fromCenter = half.y == 0 ? Vec2{} : Vec2{seen} / half;
    const Rect rect = PixelRect();
    return {rect.Center() + fromCenter * rect.Size() / 2.f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixelAndDistance) const {
    const Rect rect = PixelRect();
    const float distance = pixelAndDistance.z;
    // The inverse of the step in WorldToScreenPoint. The lower bound of 1 keeps an empty rectangle
    // from dividing by zero.
    const Vec2 fromCenter = (Vec2{pixelAndDistance} - rect.Center()) * 2.f / glm::max(rect.Size(), 1.f);
    return object.Position() + object.TransformDirection({fromCenter * HalfSizeAt(distance), distance});
}

void Camera::Render() {
    Graphics::Render(*this, nullptr);
}

void Camera::RenderWithShader(Asset<Shader> replacement) {
    const Material material{std::move(replacement)};
    Graphics::Render(*this, &material);
}

void Camera::OnEnable() {
    RunningList<Camera>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningList<Camera>(), this);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    const float aspect = Aspect();
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    // A view narrower than `minAspect` grows in height to keep its width: with a minimum of 1.5
    // and an aspect of 0.75 the factor is 2, and the half width is 0.75 * 2 = 1.5 times the plain
    // height.
    return Vec2{aspect, 1} * height * std::max(1.f, minAspect / aspect);
}

}  // namespace engine
