#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace engine {
struct Sprite;
}

namespace economy {

class BaseUnlockShop;

// The numbers of the item table's second column.
struct PriceTypes {
    static constexpr int Free = 0;
    static constexpr int Money = 1;  // paid in coins
    static constexpr int RewardVideo = 2;
};

// Something that a shop offers. Whether it is owned or in use is the shop's to know, so a copy is as good as
// the original.
class UnlockShopItem {
public:
    static void Describe(Fields<UnlockShopItem>& fields);

    std::string Key;  // in lower case, or the item never counts as selected
    int PriceType = PriceTypes::Free;
    int Price = 0;

    void Init(Ref<BaseUnlockShop> owner);

    bool IsUnlocked() const;
    bool IsSelected() const;
    // These two also report to analytics. Taking the price is the caller's business.
    void UnlockItem() const;
    void Select() const;

    const Template& GetAsset() const { return asset; }
    const Asset<Sprite>& GetPreviewSprite() const { return previewSprite; }
    void SetPreviewSprite(Asset<Sprite> sprite) { previewSprite = std::move(sprite); }

private:
    Template asset;
    Asset<Sprite> previewSprite;
    Ref<BaseUnlockShop> shop;
};

}  // namespace economy
