#include "framework/behaviours/sprite_manager.h"

#include "framework/singletons.h"

namespace framework {

void SpriteManager::Describe(Fields<SpriteManager>& fields) {
    fields.Add("spriteSoundOn", &SpriteManager::spriteSoundOn);
    fields.Add("spriteSoundOff", &SpriteManager::spriteSoundOff);
    fields.Add("spriteMusicOn", &SpriteManager::spriteMusicOn);
    fields.Add("spriteMusicOff", &SpriteManager::spriteMusicOff);
    fields.Add("spriteArenaLocked", &SpriteManager::spriteArenaLocked);
    fields.Add("spriteArenaUnlocked", &SpriteManager::spriteArenaUnlocked);
    fields.Add("spriteLevelLocked", &SpriteManager::spriteLevelLocked);
    fields.Add("spriteLevelUnplayable", &SpriteManager::spriteLevelUnplayable);
    fields.Add("spriteLevelPlayed", &SpriteManager::spriteLevelPlayed);
    fields.Add("spriteLevelFreePlay", &SpriteManager::spriteLevelFreePlay);
    fields.Add("spritePointsLocked", &SpriteManager::spritePointsLocked);
    fields.Add("spritePoints", &SpriteManager::spritePoints);
    fields.Add("spriteIconPoint", &SpriteManager::spriteIconPoint);
    fields.Add("spriteIconLife", &SpriteManager::spriteIconLife);
    fields.Add("spriteIconWildcard", &SpriteManager::spriteIconWildcard);
    fields.Add("spriteGiftEnabled", &SpriteManager::spriteGiftEnabled);
    fields.Add("spriteGiftDisabled", &SpriteManager::spriteGiftDisabled);
}

Ref<SpriteManager> SpriteManager::GetInstance() {
    return FindInstance(instance, "SpriteManager");
}

}  // namespace framework
