#pragma once

#include "framework/singletons.h"

namespace gameplay {

// A member's name is part of a preference key.
enum class ModeTypes { Casual, Story01 };

// The mode being played, and which packs of story levels are open. Packs and levels count from 0.
class GameModeManager : public Singleton<GameModeManager> {
public:
    static constexpr int STORY_MODE_LEVEL_PER_PACK = 3;

    ModeTypes GetCurrentMode() const { return CurrentMode; }
    void SetMode(ModeTypes mode) { CurrentMode = mode; }

    // The highest open pack; -1 when none is.
    int GetTotalUnlockedPacks() const;
    bool IsStoryModePackUnlocked(int id) const { return GetTotalUnlockedPacks() >= id; }
    // The pack of the story level to play next.
    int GetCurrentPack() const;
    bool IsCurrentPackUnlocked() const { return IsStoryModePackUnlocked(GetCurrentPack()); }
    bool IsLevelLockByPack(int level) const { return !IsStoryModePackUnlocked(PackOf(level)); }
    // Never closes a pack again.
    void UnlockStoryPack(int id);
    void UnlockNextStoryPack(int level) { UnlockStoryPack(PackOf(level)); }

    ModeTypes CurrentMode = ModeTypes::Casual;

private:
    static constexpr std::string_view key_unlocked_mode_story_pack = "unlocked_mode_story_pack";

    static int PackOf(int level) { return level / STORY_MODE_LEVEL_PER_PACK; }
};

}  // namespace gameplay
