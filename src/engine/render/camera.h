#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace engine {

// What a camera puts behind its picture. With Depth, that is what earlier cameras drew.
enum class ClearMode { Skybox, Color, Depth };

// Draws what lies along its object's forward axis: every frame while it is enabled, or by hand.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    // The enabled camera tagged "MainCamera", else the first one that draws to the screen; or empty.
    static Ref<Camera> Main();
    // The enabled cameras, by rising depth.
    static std::vector<Ref<Camera>> All();

    bool orthographic = false;
    // Degrees from the bottom edge to the top one.
    float fieldOfView = 60;
    // Half the height of an orthographic view.
    float orthographicSize = 5;
    // On a target narrower than this (width over height) the view grows taller, so that its sides aren't cut
    // off.
    float minAspect = 9.f / 16;
    float nearClip = 0.3f;
    float farClip = 500;
    // Cameras draw in the order of rising depth.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor = Color::Clear();
    // The part of the target that is drawn, in fractions of it.
    Vec2 viewportMin{0};
    Vec2 viewportMax{1};
    // Empty for the screen.
    Asset<RenderTexture> targetTexture;

    // The viewport in pixels of the target.
    Rect PixelRect() const;
    float Aspect() const;
    // Into a space with x right, y up and z forward; the object's scale is ignored.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // From the near plane through a pixel.
    Ray ScreenPointToRay(Vec2 pixel) const;
    // For both, x and y are pixels and z is the distance along the forward axis: negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 pixelAndDistance) const;

    // Draws into the target texture now, enabled or not. With a shader, opaque surfaces are drawn with that
    // in place of their own, and the others left out.
    void Render();
    void RenderWithShader(Asset<Shader> replacement);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of the view at a distance.
    Vec2 HalfSizeAt(float distance) const;
};

}  // namespace engine
