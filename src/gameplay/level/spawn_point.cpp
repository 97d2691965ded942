/*
 * Keeps one spawn object per scene and sets its pose. The static setters reach it through
 * GetInstance(), which runs Init() first, so callers need no setup.
 */
#include "gameplay/level/spawn_point.h"

#include "economy/economy.h"
#include "engine/scene/world.h"
#include "gameplay/level/level_markers.h"

namespace gameplay {
namespace {

constexpr float kHeightAboveStart = 0.5415f;
constexpr float kHeightAboveOldStart = 0.75f;

}  // namespace

void SpawnPoint::Init() {
    if (instance) return;
    Ref<Object> parentObject = FindObject("SpawnPoint");
    if (!parentObject) parentObject = Object::Create("SpawnPoint");
    // Must be assigned before the pose is set: SetToLevelStart() comes back into Init() through
    // GetSpawnObject(), and only the check at the top ends that loop.
    instance = parentObject->GetOrAdd<SpawnPoint>();

    // The arena game places it after each load.
    if (World::IsPlaying() && economy::Economy::hasInstance()) return;
    // A debug spawn wins over the level's start and leaves isLevelStart as it was.
    if (const Ref<Object> debugSpawn = FindObject("DEBUG Spawn"))
        return parentObject->SetPose(debugSpawn->Position(), debugSpawn->Rotation());

    Ref<Object> marker = FindObject(kLevelStartName);
    if (!marker) marker = FindObject(kOldLevelStartName);
    if (!marker) return;
    Log::Info("init spawn point to Level Start");
    SetToLevelStart(marker);
}

Ref<SpawnPoint> SpawnPoint::GetInstance() {
    Init();
    return instance;
}

void SpawnPoint::SetPosition(Vec3 position, bool atLevelStart) {
    GetSpawnObject()->SetPosition(position);
    isLevelStart = atLevelStart;
}

void SpawnPoint::SetToLevelStart(Ref<Object> marker) {
    if (!marker) {
        SetPosition({}, true);
        return SetRotation({});
    }
    const float height = marker->Name() == kOldLevelStartName ? kHeightAboveOldStart : kHeightAboveStart;
    // The height is measured along the marker's own up axis, so a tilted marker shifts the point
    // sideways too.
    SetPosition(marker->TransformPoint(kUp * height), true);
    SetRotation(marker->Rotation());
}

}  // namespace gameplay
