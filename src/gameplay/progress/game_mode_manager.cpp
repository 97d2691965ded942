/*
 * Stores the highest open story pack as a single number, so opening one pack opens all those
 * before it.
 */
#include "gameplay/progress/game_mode_manager.h"

#include "engine/storage/preferences.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/progress/game_save_manager.h"

namespace gameplay {

int GameModeManager::GetTotalUnlockedPacks() const {
    const bool isFirstFree = BrolvexRemoteConfig::Current().is_free_unlock_first_pack_story_mode;
    // With nothing stored, pack 0 is open only if the remote config makes it free.
    return Preferences::GetInt(key_unlocked_mode_story_pack, isFirstFree ? 0 : -1);
}

int GameModeManager::GetCurrentPack() const {
    return PackOf(GameSaveManager::Instance().GetLevelId(ModeTypes::Story01));
}

void GameModeManager::UnlockStoryPack(int id) {
    // With 2 stored, a call with 1 writes nothing.
    if (!IsStoryModePackUnlocked(id)) Preferences::SetInt(key_unlocked_mode_story_pack, id);
}

}  // namespace gameplay
