#include "app/components/components.h"
#include "level_elements/behaviours/conveyor.h"
#include "level_elements/behaviours/machine_hum.h"
#include "level_elements/behaviours/platform_mobile.h"
#include "level_elements/behaviours/platform_temporary.h"
#include "level_elements/controllers/controller_conveyor.h"
#include "level_elements/controllers/controller_pipe.h"
#include "level_elements/controllers/controller_platform_mobile.h"
#include "level_elements/controllers/controller_platform_mobile_slope.h"
#include "level_elements/controllers/controller_platform_temporary.h"

namespace app {

void RegisterMovingElements() {
    using namespace level_elements;
    ComponentClasses::Register<Conveyor, MachineHum, PlatformMobile, PlatformTemporary>();
    ComponentClasses::Register<ControllerConveyor, ControllerConveyorSlope, PresetsConveyor,
                               PresetsConveyorSlope>();
    ComponentClasses::Register<ControllerPipe, ControllerPipeCorner, ControllerPipeSlope, PresetsPipeCorner,
                               PresetsPipeSlope>();
    ComponentClasses::Register<ControllerPlatformMobile, ControllerPlatformMobileSlope,
                               ControllerPlatformMobileSlopeTarget, ControllerPlatformMobileTarget,
                               ControllerPlatformTemporary, PresetsPlatformMobile, PresetsPlatformMobileSlope,
                               PresetsPlatformTemporary>();
}

}  // namespace app
