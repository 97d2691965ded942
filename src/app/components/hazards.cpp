#include "app/components/components.h"
#include "level_elements/behaviours/launchers/brolvex.h"
#include "level_elements/behaviours/launchers/bullet_ball.h"
#include "level_elements/behaviours/launchers/shot_sound.h"
#include "level_elements/behaviours/obstacle.h"
#include "level_elements/behaviours/platform_balance.h"
#include "level_elements/behaviours/platform_hinge.h"
#include "level_elements/behaviours/push_object.h"
#include "level_elements/behaviours/trampoline.h"
#include "level_elements/behaviours/tweened/moving_object.h"
#include "level_elements/behaviours/tweened/object_spawner.h"
#include "level_elements/behaviours/tweened/steady_motion.h"
#include "level_elements/behaviours/tweened/to_and_fro.h"
#include "level_elements/controllers/controller_platform_balance.h"
#include "level_elements/controllers/controller_platform_hinge.h"
#include "level_elements/controllers/launchers.h"
#include "level_elements/controllers/props.h"
#include "level_elements/controllers/rotors.h"

namespace app {

void RegisterHazards() {
    using namespace level_elements;
    ComponentClasses::Register<ControllerPushBox, PresetsPushBox, PushObject, DestroyOnFall, Obstacle>();
    ComponentClasses::Register<ControllerTrampoline, PresetsTrampoline, Trampoline>();
    ComponentClasses::Register<ControllerPlatformHinge, PresetsPlatformHinge, PlatformHinge>();
    ComponentClasses::Register<ControllerPlatformBalance, PresetsPlatformBalance, PlatformBalance>();
    ComponentClasses::Register<ControllerPropeller, PresetsPropeller, Propeller>();
    ComponentClasses::Register<ControllerRoller, PresetsRoller, Roller>();
    ComponentClasses::Register<ControllerBulletBallSpawner, PresetsBulletBallSpawner, BulletBall,
                               ShotSound>();
    ComponentClasses::Register<ControllerBulletBallSpawner2, PresetsBulletBallSpawner2, BulletBallSpawner2>();
    ComponentClasses::Register<ControllerBrolvexSpawner, PresetsBrolvexSpawner, BrolvexSpawner, Brolvex>();
    ComponentClasses::Register<MovingPlatform, MovingPlatformExtend, BalancePlatform, BalancePlatformExtend,
                               Hammer, HammerExtend>();
    ComponentClasses::Register<ObjectSpawner, ObstaclePendulum, AutoRotationLocal, AutoRotationPhysics,
                               TextureArrowMoving>();
}

}  // namespace app
