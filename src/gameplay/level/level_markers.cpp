/*
 * Finds a level's start and finish among its children by name; the older start name is tried only
 * when the current one is absent.
 */
#include "gameplay/level/level_markers.h"

namespace gameplay {

Ref<Object> FindStartMarker(Ref<Object> level) {
    if (!level) return {};
    const Ref<Object> marker = level->FindChild(kLevelStartName);
    return marker ? marker : level->FindChild(kOldLevelStartName);
}

Ref<Object> FindFinishMarker(Ref<Object> level) {
    return level ? level->FindChild(kLevelFinishName) : nullptr;
}

}  // namespace gameplay
