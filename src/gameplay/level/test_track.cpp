/*
 * Instantiates its level, or the override chosen instead, and asks its controller for the sky.
 */
#include "gameplay/level/test_track.h"

#include "gameplay/level/level_controller.h"
#include "gameplay/progress/level_spawner.h"

namespace gameplay {

void TestTrack::Start() {
    LevelSpawner::OverrideOr(level).Instantiate()->GetOrAdd<LevelController>()->ChangeEnvironment();
}

}  // namespace gameplay
