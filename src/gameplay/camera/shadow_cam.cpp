/*
 * Renders the camera's view into a texture that the plane shows as its main texture. Each
 * LateUpdate starts a routine that waits for the end of the frame before it draws.
 */
#include "gameplay/camera/shadow_cam.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace gameplay {

void ShadowCam::Describe(Fields<ShadowCam>& fields) {
    fields.Add("shadowPlane", &ShadowCam::shadowPlane);
    fields.Add("shadowShader", &ShadowCam::shadowShader);
    fields.Add("captureWidth", &ShadowCam::captureWidth);
    fields.Add("captureHeight", &ShadowCam::captureHeight);
}

void ShadowCam::Start() {
    const Asset<RenderTexture> rt =
        RenderTexture::Create(captureWidth, captureHeight, {.wrap = TextureWrap::Clamp, .mipmaps = true});
    rt->antiAliasing = false;
    camera = object.Get<Camera>();
    // The size is half the height of the view, so a plane scaled to 10 needs 5.
    camera->orthographicSize = shadowPlane->LocalScale().x / 2;
    // Kept off so that it draws when UpdateShadows asks, with the shadow shader.
    camera->SetEnabled(false);
    camera->targetTexture = rt;
    shadowPlane->Get<Renderer>()->OwnMaterial().SetMainTexture(rt);
    // Until there is something to show.
    shadowPlane->SetActive(false);
}

Routine ShadowCam::UpdateAtEndOfFrame() {
    co_await EndOfFrame{};
    UpdateShadows();
}

void ShadowCam::UpdateShadows() {
    camera->RenderWithShader(shadowShader);
    shadowPlane->SetActive(true);
}

void ShadowSprite::Awake() {
    object.Get<Renderer>()->SetCastsShadows(true);
}

}  // namespace gameplay
