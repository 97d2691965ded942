/*
 * Makes the trigger's object static through LevelController::WhenReady, and registers the view
 * type that its enter and exit events carry.
 */
#include "gameplay/camera/camera_view_trigger.h"

#include "gameplay/level/level_controller.h"

namespace gameplay {

void CameraViewTrigger::Describe(Fields<CameraViewTrigger>& fields) {
    fields.Add("cameraViewType", &CameraViewTrigger::cameraViewType);
}

void CameraViewTrigger::Awake() {
    LevelController::WhenReady(*this, [this] { object.isStatic = true; });
}

}  // namespace gameplay
