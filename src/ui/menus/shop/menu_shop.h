#pragma once

#include "framework/menus/simple_menu.h"

namespace engine {
class Button;
class LayoutRect;
class ScrollView;
}  // namespace engine

namespace economy {
class UnlockShopItem;
}

namespace ui {

class UIShopBall;

// The skin shop: a cell for every skin, under a ball that wears the one tapped last.
class MenuShop : public SimpleMenu<MenuShop> {
public:
    static void Describe(Fields<MenuShop>& fields);

    // `onClose` runs when the player goes back.
    static void Show(Callback onClose);
    static void Hide();

    static void SetActivePreviewPlatform(bool enable);

private:
    void Start() override;

    void CreateBallListView();
    void CreateUIShopItem(const economy::UnlockShopItem& item);
    void ScrollToLastSelectItem();
    void OnPreSelectShopItem(UIShopBall& cell);
    void OnClickBack();

    Ref<ScrollView> scrollRect;
    Ref<LayoutRect> ballListView;
    Ref<Object> uiBallItemTemplate;
    Ref<Button> buttonBack;
    Event<UIShopBall&> OnItemShopBallSelect;
    Ref<LayoutRect> itemSlected;  // the cell of the skin that was worn when the shop opened
    Callback OnClose;
};

}  // namespace ui
