#pragma once

#include "economy/shop/unlock_shop_item.h"

namespace engine {
class Image;
}

namespace ui {

// One skin's cell in the shop: a tap previews it, or wears it when it is owned, and its button buys it.
class UIShopBall : public Component {
public:
    static void Describe(Fields<UIShopBall>& fields);

    // Raised first at every tap.
    Event<UIShopBall&> OnPreSelect;

    void Init(const economy::UnlockShopItem& item);
    // Gives up the highlight to the tapped cell, and the look of the worn skin too if that one is owned.
    void ResetBackground(UIShopBall& selectItem);
    const economy::UnlockShopItem& GetShopItem() const { return shopItem; }

private:
    enum Background { kNormal, kHighlighted };

    void Awake() override;

    void HandleBuy();
    void DisableAllElements();
    void HandleUnlocked();
    void HandleLocked();
    void ShowAsWorn(bool isWorn);
    void OnClickSelectItem();
    void OnClickBuyCoin();
    void OnClickBuyReward();
    void UnlockItem();

    Ref<Object> panelSelected;
    Ref<Object> panelUnlocked;
    Ref<Object> panelBuyByCoin;
    Ref<Object> panelBuyByReward;
    Ref<Object> iconDark;
    Ref<Image> iconPreview;
    Ref<Image> background;
    std::vector<Asset<Sprite>> spritesBackground;
    economy::UnlockShopItem shopItem;
    Ref<Object> parentIconPreview;
    Ref<Object> backgroundButtonAd;
    Ref<Object> backgroundButtonBuy;
};

}  // namespace ui
