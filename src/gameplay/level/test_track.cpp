#include "gameplay/level/test_track.h"

#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_override.h"

namespace gameplay {

void TestTrack::Start() {
    LevelOverride::Or(level).Instantiate()->GetOrAdd<LevelController>()->ChangeEnvironment();
}

}  // namespace gameplay
