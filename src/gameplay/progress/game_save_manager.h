#pragma once

#include "gameplay/progress/game_mode_manager.h"

namespace gameplay {

// The player's stored progress: the level to play next in each mode, from 0, and the seasonal unlock.
class GameSaveManager : public Singleton<GameSaveManager> {
public:
    int GetLevelId() const { return GetLevelId(GameModeManager::Instance().CurrentMode); }
    int GetLevelId(ModeTypes mode) const;
    // For the current mode, up to one past its last level. The seasonal level stores nothing.
    void SetLevelId(int id);

    bool IsStoryModeLevelUnlocked(int id) const { return GetLevelId(ModeTypes::Story01) >= id; }
    bool IsCasualModeLevelUnlocked(int level) const { return level < GetLevelId(); }

    void UnlockXmasMode();
    bool IsUnlockedXmasMode() const;
};

}  // namespace gameplay
