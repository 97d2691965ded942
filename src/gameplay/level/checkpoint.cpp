/*
 * Keeps the respawn pose of a checkpoint and hands it to SpawnPoint on request. The derived
 * classes decide when, and ignore the ball until isActive is set.
 */
#include "gameplay/level/checkpoint.h"

#include "gameplay/level/level_controller.h"
#include "gameplay/level/spawn_point.h"

namespace gameplay {

void Checkpoint::Describe(Fields<Checkpoint>& fields) {
    fields.Add("spawnPointObject", &Checkpoint::spawnPointObject);
    fields.Add("checkPointNumber", &Checkpoint::checkPointNumber);
}

void Checkpoint::Awake() {
    LevelController::WhenReady(*this, [this] { Initialize(); });
}

void Checkpoint::Initialize() {
    // A level that is started a second time has used up its markers.
    if (isActive) return;
    // The pose must be copied before the marker is destroyed.
    spawnPosition = spawnPointObject->Position();
    spawnRotation = spawnPointObject->Rotation();
    spawnPointObject->Destroy();
    isActive = true;
}

void Checkpoint::MoveSpawnPointHere() const {
    SpawnPoint::SetPosition(spawnPosition, false);
    SpawnPoint::SetRotation(spawnRotation);
}

}  // namespace gameplay
