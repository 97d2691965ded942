#pragma once

#include "engine/ui/sprite.h"
#include "framework/prelude.h"

namespace framework {

// The pictures that the arena game's interface swaps at run time.
class SpriteManager : public Component {
public:
    static void Describe(Fields<SpriteManager>& fields);

    // Empty without an object "SpriteManager".
    static Ref<SpriteManager> GetInstance();

    Asset<Sprite> spriteSoundOn, spriteSoundOff, spriteMusicOn, spriteMusicOff;
    Asset<Sprite> spriteArenaLocked, spriteArenaUnlocked;
    Asset<Sprite> spriteLevelLocked, spriteLevelUnplayable, spriteLevelPlayed, spriteLevelFreePlay;
    Asset<Sprite> spritePointsLocked;
    std::vector<Asset<Sprite>> spritePoints;  // by points, 0 to 5
    Asset<Sprite> spriteIconPoint, spriteIconLife, spriteIconWildcard;
    Asset<Sprite> spriteGiftEnabled, spriteGiftDisabled;

private:
    static inline Ref<SpriteManager> instance;
};

}  // namespace framework
