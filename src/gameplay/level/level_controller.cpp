/*
 * Runs a level's life from its root object and raises the shared events its pieces listen to.
 * Awake() gathers the checkpoints; StartRoutine() announces the level in place, switches its
 * colliders on and announces it ready, the moment pieces wait for through WhenReady(). A world
 * reset is passed on as LevelFinishResetEvent, and destruction as LevelDestroyEvent. The root
 * travels with each event, because the events are static and one level's pieces also hear
 * another's.
 */
#include "gameplay/level/level_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/sky.h"
#include "framework/events/global_event_manager.h"
#include "gameplay/config/game_config.h"
#include "gameplay/config/game_static.h"
#include "gameplay/level/checkpoint_instant.h"
#include "gameplay/level/level_markers.h"

namespace gameplay {

// Compares roots when the event fires, not when the listener is added, so a piece may register
// before it is parented under its level.
void LevelController::WhenReady(Component& piece, Callback onReady) {
    LevelReadyEvent.Add(&piece, [&piece, onReady = std::move(onReady)](Ref<Object> root) {
        if (root == piece.object.Root()) onReady();
    });
}

void LevelController::Describe(Fields<LevelController>& fields) {
    fields.Add("CheckPoints", &LevelController::CheckPoints);
    fields.Add("environment", &LevelController::environment);
    fields.Add("IsBonusMode", &LevelController::IsBonusMode);
    fields.Add("optimized", &LevelController::optimized);
    fields.Add("allColliders", &LevelController::allColliders);
    fields.Add("allCombinedObjects", &LevelController::allCombinedObjects);
    fields.Add("allModifiedObjects", &LevelController::allModifiedObjects);
    fields.Add("boxCollidersParent", &LevelController::boxCollidersParent);
    fields.Add("boxCollidersSlipperyParent", &LevelController::boxCollidersSlipperyParent);
    fields.Add("capsuleCollidersParent", &LevelController::capsuleCollidersParent);
    fields.Add("sphereCollidersParent", &LevelController::sphereCollidersParent);
    fields.Add("cacheObjectCount", &LevelController::cacheObjectCount);
}

void LevelController::Awake() {
    if (const Ref<Object> cameraFly = object.FindChild("CameraFly")) {
        Log::Info("TEMPORARY: destroy cameraFly object ... de acolo vin warnigurile de missing reference");
        cameraFly->Destroy();
    }
    CacheCheckPoints();
}

void LevelController::Start() {
    GlobalEventManager::AfterWorldResetEvent.Add(this, [this] { FireLevelFinishReset(object); });
}

void LevelController::OnDestroy() {
    FireLevelDestroy(object);
    BaseBehaviour::OnDestroy();
}

// Keeps the order of the root's children. The search path must match the object names exactly,
// including the two spaces before the 1; a spawnpoint without that trigger or its component is
// passed over.
void LevelController::CacheCheckPoints() {
    if (!CheckPoints.empty()) return;
    for (const Ref<Object>& child : object.Children()) {
        if (child->Name().find("Spawnpoint") == std::string::npos) continue;
        const Ref<Object> trigger = child->FindChild("CheckPoint/Checkpoint Trigger  1");
        if (!trigger) continue;
        if (const Ref<CheckpointInstant> checkpoint = trigger->Get<CheckpointInstant>())
            CheckPoints.push_back(checkpoint);
    }
}

Routine LevelController::StartRoutine() {
    // Gives the pieces the rest of this frame to register their listeners before the first
    // announcement.
    co_await EndOfFrame{};
    SetInPlace();
    for (const Ref<Collider>& collider : allColliders) {
        // A piece may have replaced its collider while it converted itself.
        if (collider) collider->SetEnabled(true);
    }
    // Comes last, so that listeners find the pieces converted and the colliders on.
    SetReady();
}

// Only the normal mode takes its sky from here. The first change outside bonus mode waits one
// second of real time, and the flag is set at once, so later calls change the sky immediately. A
// bonus level skips the wait and leaves the flag alone.
void LevelController::ChangeEnvironment() {
    if (GameStatic::CurrentMode != CustomMode::Normal || !environment) return;
    if (GameStatic::IsFirstTimeChangeModeSkyBox || IsBonusMode) return Sky::Set(environment->skybox);
    GameStatic::IsFirstTimeChangeModeSkyBox = true;
    Timers::AfterRealTime(1, this, [this] { Sky::Set(environment->skybox); });
}

Ref<Object> LevelController::GetStartObject() const {
    return FindStartMarker(object);
}

Ref<Object> LevelController::GetFinishObject() const {
    return FindFinishMarker(object);
}

float LevelController::GetLength() const {
    const Ref<Object> start = GetStartObject();
    const Ref<Object> finish = GetFinishObject();
    return start && finish ? Distance(start->Position(), finish->Position()) : -1;
}

// Logs 3, 2 and 1 with a second after each, so a caller that awaits it resumes about a second
// after the 1.
Routine LevelController::StartCounter(std::string message) {
    for (int secondsLeft = 3; secondsLeft > 0; --secondsLeft) {
        Log::Info("{} in {}", message, secondsLeft);
        co_await Seconds{1};
    }
}

}  // namespace gameplay
