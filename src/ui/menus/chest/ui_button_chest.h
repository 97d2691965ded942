#pragma once

#include <optional>

#include "economy/shop/unlock_shop_item.h"

namespace engine {
class Image;
}

namespace ui {

// What a chest holds: one skin, or without one an amount of coins.
struct ItemChest {
    static void Describe(Fields<ItemChest>& fields);

    std::optional<economy::UnlockShopItem> shopItem;
    int amount = 0;
};

// A closed chest that a key opens.
class UIButtonChest : public Component {
public:
    static void Describe(Fields<UIButtonChest>& fields);

    Ref<Image> imageClose;
    // Raised after every tap, also one without a key.
    Event<> OnClickUI;

    void Init(const ItemChest& prize);

private:
    void Start() override;

    void HandleUI();
    void OnClick();
    void GiveReward() const;
    void DoAnimation();

    Ref<Image> imageOpen;
    Ref<Object> itemParent;
    Ref<Object> itemCoin;
    Ref<Image> itemSkin;
    ItemChest itemChest;
};

}  // namespace ui
