#pragma once

#include "economy/shop/unlock_shop_item.h"

namespace engine {
class Image;
}

namespace ui {

class ButtonFreeCoin;

// Offers any one locked skin for an ad; with none left, it gives its place to the free coins.
class ButtonFreeBall : public Component {
public:
    static void Describe(Fields<ButtonFreeBall>& fields);

    void OnClick();

private:
    void Start() override;

    Ref<Image> image;
    Ref<ButtonFreeCoin> buttonFreeCoin;
    economy::UnlockShopItem shopItem;
};

// Offers the skin that its panel gives it for an ad.
class UIButtonFreeBallAd : public Component {
public:
    static void Describe(Fields<UIButtonFreeBallAd>& fields);

    Event<> OnUIDisable;

    void Init(const economy::UnlockShopItem& item);
    void OnClick();

private:
    void Start() override;
    void OnDisable() override { OnUIDisable(); }

    Ref<Image> image;
    economy::UnlockShopItem shopItem;
};

// A few buttons for skins that cost an ad. It goes when the last of them is taken.
class PanelFreeBallAd : public Component {
public:
    static void Describe(Fields<PanelFreeBallAd>& fields);

private:
    void Start() override;

    void GenerateItems();
    void CreateUIItems();
    void CreateUI(const economy::UnlockShopItem& item);
    void OnUIDisable();

    Ref<Object> buttonTemplate;
    std::vector<economy::UnlockShopItem> items;
};

// Shows the free skin's button in one scene and the free coins' in the next.
class SwitchFreeBallCoin : public Component {
public:
    static void Describe(Fields<SwitchFreeBallCoin>& fields);

private:
    void Start() override;

    Ref<Object> buttonCoin;
    Ref<Object> buttonBall;
};

}  // namespace ui
