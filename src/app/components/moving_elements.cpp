#include "app/components/components.h"
#include "level_elements/behaviours/conveyor.h"
#include "level_elements/behaviours/machine_hum.h"
#include "level_elements/behaviours/platform_mobile.h"
#include "level_elements/behaviours/platform_temporary.h"

namespace app {

void RegisterMovingElements() {
    using namespace level_elements;
    ComponentClasses::Register<Conveyor, MachineHum, PlatformMobile, PlatformTemporary>();
}

}  // namespace app
