#include "gameplay/progress/game_save_manager.h"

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
    return Preferences::GetInt(LevelKey(mode));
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
