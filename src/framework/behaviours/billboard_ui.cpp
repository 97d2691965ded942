#include "framework/behaviours/billboard_ui.h"

#include "gameplay/camera/orbit_camera.h"

namespace framework {

void BillboardUI::Start() {
    if (const Ref<gameplay::OrbitCamera> camera = gameplay::OrbitCamera::GetInstance())
        camTransform = camera->object;
    originalRotation = object.Rotation();
}

void BillboardUI::Update() {
    if (camTransform) object.SetRotation(camTransform->Rotation() * originalRotation);
}

}  // namespace framework
