#pragma once

#include "framework/currency/currency_system.h"
#include "framework/menus/simple_menu.h"
#include "ui/menus/chest/ui_button_chest.h"

namespace engine {
class Button;
}

namespace gameplay {
struct GameConfig;
}

namespace ui {

// Nine chests to spend keys on: one hides a skin, the others coins. An ad gives three more keys, once.
class PopupChest : public SimpleMenu<PopupChest> {
public:
    static void Describe(Fields<PopupChest>& fields);

    // While chests are switched off remotely, `onHide` runs at once.
    static void Show(Callback onHide);

private:
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override { OnHide = nullptr; }

    void GenerateItemChests();
    void CreateChests();
    void CreateChestUI(const ItemChest& itemChest);
    void SpawnPreview();
    void SetActiveButtons();
    void SetActiveChests();
    Routine IEDoAnimation();

    void OnCurrencyChange(const framework::OnCurrencyChange& change);
    void OnClickButtonChest() { isStopAnimation = true; }
    void OnClickSkip() { Hide(); }
    void OnClickGetKeys();

    Ref<Object> chestParent;
    Ref<Object> templateChest;
    Ref<Object> parentSkinPreview;
    Ref<Button> buttonGetKeys;
    Ref<Button> buttonSkip;
    Color colorChestDisable = Color::White();
    Color colorChestEnable = Color::White();
    Ref<Object> previewCoin;
    std::vector<ItemChest> itemChests;
    std::optional<economy::UnlockShopItem> skinItem;
    bool isClaimedKey = false;
    std::vector<Ref<UIButtonChest>> uiButtonChests;
    bool isStopAnimation = false;
    Callback OnHide;
    Asset<gameplay::GameConfig> gameConfig;
};

}  // namespace ui
