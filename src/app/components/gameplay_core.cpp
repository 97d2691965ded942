#include "app/components/components.h"
#include "gameplay/camera/camera_view_trigger.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_markers.h"

namespace app {

void RegisterGameplayCore() {
    using namespace gameplay;
    ComponentClasses::Register<CameraViewTrigger, LevelController, LevelGateTrigger, LevelStart>();
}

}  // namespace app
