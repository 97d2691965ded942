#pragma once

#include "economy/shop/base_unlock_shop.h"
#include "framework/singletons.h"

namespace economy {

// Owns the game's one shop, which sells ball skins, for the life of the process.
class ShopManager : public SingletonDontDestroyMono<ShopManager> {
public:
    static void Describe(Fields<ShopManager>& fields);

    static BaseUnlockShop& BallShop() { return *Instance()->ShopBall; }

    Ref<BaseUnlockShop> ShopBall;
    bool IsUnlockAll = false;

    void InitShops() { ShopBall->Init(); }
    void HandleUnlockAll();

    // Authoring: reads the item table, the skins and their pictures into the shop. It runs by itself for a
    // shop whose file lists no items.
    void CacheResource();
    void LoadPreviewsFromResource();
    void LoadResources();

private:
    void PostAwake() override;

    std::string resourcePreviewFolder;
    std::vector<Asset<Sprite>> previewSpritesGroup;
    std::string folderBall;
    SpritesByName previewSpritesDict;
};

}  // namespace economy
