#pragma once

#include "engine/render/shader.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
}

namespace gameplay {

// Draws the silhouettes that its camera sees onto a plane, as that plane's shadows.
class ShadowCam : public Component {
public:
    static void Describe(Fields<ShadowCam>& fields);

    void UpdateShadows();

private:
    void Start() override;
    void LateUpdate() override { StartRoutine(UpdateAtEndOfFrame()); }

    Routine UpdateAtEndOfFrame();

    Ref<Object> shadowPlane;
    Asset<Shader> shadowShader;
    int captureWidth = 2048;
    int captureHeight = 2048;
    Ref<Camera> camera;
};

// Makes its object's renderer cast shadows.
class ShadowSprite : public Component {
    void Awake() override;
};

}  // namespace gameplay
