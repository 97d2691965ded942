#include "gameplay/progress/game_save_manager.h"

#include <climits>

#include "engine/storage/preferences.h"
#include "gameplay/config/game_static.h"
#include "gameplay/progress/level_spawner.h"

namespace gameplay {
namespace {

constexpr std::string_view kXmasUnlockedKey = "is_xmas_unlocked";

std::string LevelKey(ModeTypes mode) {
    return mode == ModeTypes::Story01 ? fmt::format("current_level_id+{}", EnumName(mode))
                                      : "current_level_id";
}

}  // namespace

int GameSaveManager::GetLevelId(ModeTypes mode) const {
    // A stored index out of range, set by hand or by an older version, reads as the nearest in range: from 0
    // to one past the last level of its list, so that the next win can always add one.
    const int stored = Preferences::GetInt(LevelKey(mode));
    const Ref<LevelSpawner> spawner = LevelSpawner::Instance();
    if (!spawner) return std::clamp(stored, 0, INT_MAX - 1);
    const std::vector<Template>& levels =
        mode == ModeTypes::Story01 ? spawner->storyLevels : spawner->casualLevels;
    return std::clamp(stored, 0, static_cast<int>(levels.size()));
}

void GameSaveManager::SetLevelId(int id) {
    if (GameStatic::CurrentMode == CustomMode::Xmas) return;
    const ModeTypes mode = GameModeManager::Instance().CurrentMode;
    if (mode != ModeTypes::Casual && mode != ModeTypes::Story01) return;
    Preferences::SetInt(LevelKey(mode), std::clamp(id, 0, LevelSpawner::Instance()->GetTotalLevels()));
}

void GameSaveManager::UnlockXmasMode() {
    Preferences::SetInt(kXmasUnlockedKey, 1);
}

bool GameSaveManager::IsUnlockedXmasMode() const {
    return Preferences::GetInt(kXmasUnlockedKey) > 0;
}

}  // namespace gameplay
