#include "app/components/components.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/camera/camera_free_move.h"
#include "gameplay/camera/camera_view_trigger.h"
#include "gameplay/camera/effects.h"
#include "gameplay/camera/game_main_camera.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/camera/shadow_cam.h"
#include "gameplay/config_params.h"
#include "gameplay/game.h"
#include "gameplay/input/touch_handler.h"
#include "gameplay/level/check_point_on_contact.h"
#include "gameplay/level/checkpoint_instant.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/level_finish_activator.h"
#include "gameplay/level/level_markers.h"
#include "gameplay/level/spawn_point.h"
#include "gameplay/level/test_track.h"

namespace app {

void RegisterGameplayCore() {
    using namespace gameplay;
    ComponentClasses::Register<BallBehaviour, BallVorn, ConfigParams, Game, GameMaster, TouchHandler>();
    ComponentClasses::Register<CameraFreeMove, CameraViewTrigger, Effects, GameMainCamera, OrbitCamera,
                               ShadowCam, ShadowSprite>();
    ComponentClasses::Register<CheckpointInstant, CheckPointOnContact, LevelController, LevelEnd,
                               LevelFinishActivator, LevelFinishActivatorPart, LevelGateTrigger, LevelStart,
                               SpawnPoint, TestTrack>();
}

}  // namespace app
