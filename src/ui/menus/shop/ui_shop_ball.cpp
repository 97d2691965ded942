/*
 * Draws one skin's cell and handles its taps and purchases. Init clears the cell and then shows
 * either the owned or the locked look. Both ways of buying end in UnlockItem, which redraws the
 * cell as owned. A tap is announced through OnPreSelect before the cell changes its own look, and
 * the menu answers by resetting all cells.
 */
#include "ui/menus/shop/ui_shop_ball.h"

#include "economy/game_currency.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/currency/currency_system.h"
#include "gameplay/game_events.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/free_coins/menu_free_coin.h"

namespace ui {

using economy::PriceTypes;

void UIShopBall::Describe(Fields<UIShopBall>& fields) {
    fields.Add("panelSelected", &UIShopBall::panelSelected);
    fields.Add("panelUnlocked", &UIShopBall::panelUnlocked);
    fields.Add("panelBuyByCoin", &UIShopBall::panelBuyByCoin);
    fields.Add("panelBuyByReward", &UIShopBall::panelBuyByReward);
    fields.Add("iconDark", &UIShopBall::iconDark);
    fields.Add("iconPreview", &UIShopBall::iconPreview);
    fields.Add("background", &UIShopBall::background);
    fields.Add("spritesBackground", &UIShopBall::spritesBackground);
    fields.Add("shopItem", &UIShopBall::shopItem);
    fields.Add("backgroundButtonAd", &UIShopBall::backgroundButtonAd);
    fields.Add("backgroundButtonBuy", &UIShopBall::backgroundButtonBuy);
}

// Init switches parentIconPreview on and off, so this has to run before it.
void UIShopBall::Awake() {
    parentIconPreview = iconPreview->object.Parent();
    object.Get<Button>()->onClick.Add(this, &UIShopBall::OnClickSelectItem);
    HandleBuy();
}

void UIShopBall::HandleBuy() {
    panelBuyByCoin->Get<Button>()->onClick.Add(this, &UIShopBall::OnClickBuyCoin);
    panelBuyByReward->Get<Button>()->onClick.Add(this, &UIShopBall::OnClickBuyReward);
}

// Both handlers are called, but each returns at once if the skin's state isn't its own, so just
// one of them draws.
void UIShopBall::Init(const economy::UnlockShopItem& item) {
    shopItem = item;
    DisableAllElements();
    iconPreview->sprite = item.GetPreviewSprite();
    HandleUnlocked();
    HandleLocked();
}

void UIShopBall::DisableAllElements() {
    for (const Ref<Object>& element :
         {panelSelected, panelUnlocked, panelBuyByCoin, panelBuyByReward, iconDark, parentIconPreview})
        element->SetActive(false);
}

void UIShopBall::HandleUnlocked() {
    if (!shopItem.IsUnlocked()) return;
    parentIconPreview->SetActive(true);
    ShowAsWorn(false);
    // The worn skin goes through the same steps as a tap, so it is highlighted and previewed as
    // soon as its cell is drawn.
    if (shopItem.IsSelected()) OnClickSelectItem();
}

void UIShopBall::HandleLocked() {
    if (shopItem.IsUnlocked()) return;
    parentIconPreview->SetActive(true);
    // A price type other than these two leaves the cell with its icon and no button to buy.
    if (shopItem.PriceType == PriceTypes::RewardVideo) {
        panelBuyByReward->SetActive(true);
    } else if (shopItem.PriceType == PriceTypes::Money) {
        panelBuyByCoin->SetActive(true);
        panelBuyByCoin->GetInChildren<Text>()->text = GroupThousands(shopItem.Price);
    }
}

void UIShopBall::ShowAsWorn(bool isWorn) {
    panelSelected->SetActive(isWorn);
    panelUnlocked->SetActive(!isWorn);
}

// With A worn and a locked B tapped, A loses the highlight but keeps its worn mark. If B is owned,
// A falls back to the plain owned look. Locked cells skip ShowAsWorn, which would switch on their
// unlocked panel.
void UIShopBall::ResetBackground(UIShopBall& selectItem) {
    background->sprite = spritesBackground.at(kNormal);
    if (selectItem.shopItem.IsUnlocked() && shopItem.IsUnlocked()) ShowAsWorn(false);
}

void UIShopBall::OnClickSelectItem() {
    // Has to come first: the reset it sets off reaches this cell too and would wipe out the look
    // applied below.
    OnPreSelect(*this);
    if (shopItem.IsUnlocked()) {
        shopItem.Select();
        ShowAsWorn(true);
    }
    // Needs two sprites in the list, normal before highlighted; at() throws if one is missing.
    background->sprite = spritesBackground.at(kHighlighted);
    // Sent for locked skins as well, so they can be previewed before they are bought.
    EventManager::Instance().TriggerEvent(gameplay::GameEvents::OnShopPreviewBall{{}, shopItem.GetAsset()});
}

void UIShopBall::OnClickBuyCoin() {
    CurrencySystem::WithDraw(economy::GameCurrency::COIN, shopItem.Price, [this](bool isPaid) {
        // A failed payment leads to the free coins menu and leaves the skin locked; the spending
        // is logged only after a paid one.
        if (!isPaid) {
            MenuFreeCoin::Show();
            return;
        }
        services::GameAnalyticsController::Instance()->LogSpendCurrency("coin", shopItem.Price, shopItem.Key);
        UnlockItem();
    });
}

void UIShopBall::OnClickBuyReward() {
    services::GameServicesController::Instance()->ShowReward(this, [this] { UnlockItem(); });
}

void UIShopBall::UnlockItem() {
    SoundManager::Instance()->PlaySound("purchased");
    shopItem.UnlockItem();
    // Clears the price button along with everything else, so HandleUnlocked starts from an empty
    // cell, as it does in Init. The skin is put on only if the item reports itself as selected.
    DisableAllElements();
    HandleUnlocked();
}

}  // namespace ui
