#pragma once

#include "economy/shop/unlock_shop_item.h"
#include "framework/menus/simple_menu.h"

namespace engine {
class Button;
}

namespace ui {

// Offers a skin for an ad at the end of a level.
class PopupFreeBallNoProgress : public SimpleMenu<PopupFreeBallNoProgress> {
public:
    static void Describe(Fields<PopupFreeBallNoProgress>& fields);

    // `onClose` runs whether the skin is taken or not.
    static void Show(const economy::UnlockShopItem& unlockItem, Callback onClose);
    static void Hide();

    void HandleUI() { SetBallPreview(); }
    void SetBallPreview();
    void OnClickUnlock();
    void OnClickSkip() { Hide(); }

private:
    void Start() override;

    Ref<Object> previewSpawn;
    Ref<Button> buttonSkip;
    Ref<Button> buttonUnlock;
    Callback OnClose;
    economy::UnlockShopItem unlockShopItem;
};

}  // namespace ui
