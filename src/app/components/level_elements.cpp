#include "app/components/components.h"
#include "level_elements/controllers/blocks.h"
#include "level_elements/controllers/bumpy_surface.h"
#include "level_elements/controllers/checkpoints.h"
#include "level_elements/controllers/controller_floor.h"
#include "level_elements/controllers/controller_slope.h"
#include "level_elements/controllers/landmarks.h"
#include "level_elements/level_file/level_file.h"
#include "level_elements/level_file/level_route.h"

namespace app {

void RegisterLevelElements() {
    using namespace level_elements;
    ComponentClasses::Register<LevelRoute, RemoteControl, SelectRemoteControl>();
    ComponentClasses::Register<BumpySurface, ControllerDecoration, ControllerFloor, ControllerFloorSlope,
                               ControllerRamp, ControllerWall, PresetsFloorSlope, PresetsRamp>();
    ComponentClasses::Register<ControllerCheckPoint, ControllerCheckPointSpawn, ControllerCheckpointInstant,
                               PresetsCheckPoint>();
    ComponentClasses::Register<ControllerBallSpawnPoint, ControllerCameraView, ControllerFixedSize,
                               ControllerLevelEnd, ControllerLevelFinishActivator, ControllerLevelStart,
                               PresetsCameraView>();
    RegisterLevelFormat();
}

}  // namespace app
