/*
 * Prepares two kinds of landmark for the level: the finish button gets the names of its pieces,
 * and the camera volume hands its view type to a trigger on its cube. The volume takes its size
 * from its box, with lenght along z.
 */
#include "level_elements/controllers/landmarks.h"

#include "engine/render/mesh_renderer.h"
#include "gameplay/level/level_finish_activator.h"

namespace level_elements {

void ControllerLevelFinishActivator::Describe(Fields<ControllerLevelFinishActivator>& fields) {
    fields.Inherit<FixedSize>();
    fields.Add("activator", &ControllerLevelFinishActivator::activator);
    fields.Add("buttonBody", &ControllerLevelFinishActivator::buttonBody);
}

void ControllerLevelFinishActivator::SetNames() {
    buttonBody->SetName("ButtonBody");
    activator->object.SetName("ButtonActivator");
}

void ControllerCameraView::Describe(Fields<ControllerCameraView>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Add("width", &ControllerCameraView::width);
    fields.Add("lenght", &ControllerCameraView::lenght);
    fields.Add("height", &ControllerCameraView::height);
    fields.Add("cube", &ControllerCameraView::cube);
    fields.Add("viewType", &ControllerCameraView::viewType);
}

void ControllerCameraView::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    height = boxSize.y;
    lenght = boxSize.z;
}

void ControllerCameraView::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsCameraView>();
}

void ControllerCameraView::HandOver() {
    // A trigger that is already on the cube is reused, so this adds no second one.
    cube->GetOrAdd<gameplay::CameraViewTrigger>()->cameraViewType = viewType;
    // The volume has to work without being drawn, so its renderer goes; a cube that has none is
    // left as it is.
    if (const Ref<MeshRenderer> renderer = cube->Get<MeshRenderer>()) renderer->Remove();
}

}  // namespace level_elements
