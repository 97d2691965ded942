/*
 * Offers locked ball skins for ads, as a single button, as a panel of several, or in turn with the
 * coin offer. The offers get their skins from ShopManager::BallShop and share UnlockForAd, which
 * unlocks the skin and hides the offer after the reward. Hiding a panel's button raises its
 * OnUIDisable, and the panel uses that to notice when none is left.
 */
#include "ui/menus/free_skins/free_ball_buttons.h"

#include <algorithm>

#include "economy/shop/shop_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/config/game_helper.h"
#include "gameplay/config/game_static.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/free_coins/free_coin_buttons.h"

namespace ui {
namespace {

using economy::ShopManager;
using economy::UnlockShopItem;
using services::GameAnalyticsController;

constexpr std::string_view kClickEvent = "CLICK_BUTTON_FREE_BALL";
constexpr int kPanelButtons = 3;

// Once the ad is watched, the skin is the player's and `offer` is hidden.
void UnlockForAd(Component& button, const UnlockShopItem& item, Ref<Object> offer) {
    // The item is captured by value because the callback runs after this function may have
    // returned, when a reference might no longer hold.
    services::GameServicesController::Instance()->ShowReward(&button, [item, offer] {
        SoundManager::Instance()->PlaySound("purchased");
        item.UnlockItem();
        // What disappears is the caller's choice: ButtonFreeBall passes its parent,
        // UIButtonFreeBallAd only itself, so that its neighbours stay.
        offer->SetActive(false);
    });
}

}  // namespace

void ButtonFreeBall::Describe(Fields<ButtonFreeBall>& fields) {
    fields.Add("image", &ButtonFreeBall::image);
    fields.Add("buttonFreeCoin", &ButtonFreeBall::buttonFreeCoin);
    fields.Add("shopItem", &ButtonFreeBall::shopItem);
}

void ButtonFreeBall::Start() {
    const std::optional<UnlockShopItem> item = ShopManager::BallShop().GetRandomLockedShopItem();
    // With no skin to offer, the button leaves before it registers a click, so OnClick never runs
    // with an empty shopItem.
    if (!item) {
        object.SetActive(false);
        buttonFreeCoin->object.SetActive(true);
        return;
    }
    shopItem = *item;
    image->sprite = shopItem.GetPreviewSprite();
    object.Get<Button>()->onClick.Add(this, &ButtonFreeBall::OnClick);
}

void ButtonFreeBall::OnClick() {
    GameAnalyticsController::Instance()->LogEvent(kClickEvent);
    UnlockForAd(*this, shopItem, object.Parent());
}

void UIButtonFreeBallAd::Describe(Fields<UIButtonFreeBallAd>& fields) {
    fields.Add("image", &UIButtonFreeBallAd::image);
    fields.Add("shopItem", &UIButtonFreeBallAd::shopItem);
}

void UIButtonFreeBallAd::Start() {
    object.Get<Button>()->onClick.Add(this, &UIButtonFreeBallAd::OnClick);
}

void UIButtonFreeBallAd::Init(const UnlockShopItem& item) {
    shopItem = item;
    image->sprite = item.GetPreviewSprite();
}

void UIButtonFreeBallAd::OnClick() {
    // Unlike the single button, this one logs the skin's key along with the event.
    GameAnalyticsController::Instance()->GetAnalytics().LogEvent(kClickEvent, shopItem.Key);
    UnlockForAd(*this, shopItem, object);
}

void PanelFreeBallAd::Describe(Fields<PanelFreeBallAd>& fields) {
    fields.Add("buttonTemplate", &PanelFreeBallAd::buttonTemplate);
    fields.Add("items", &PanelFreeBallAd::items);
}

void PanelFreeBallAd::Start() {
    // The template only serves for copying, and CreateUI switches each copy on.
    buttonTemplate->SetActive(false);
    GenerateItems();
    CreateUIItems();
}

void PanelFreeBallAd::GenerateItems() {
    // No result from the shop becomes an empty list, for which CreateUIItems builds nothing.
    items = ShopManager::BallShop()
                .GetRandomLockedShopItemAd(kPanelButtons)
                .value_or(std::vector<UnlockShopItem>{});
}

void PanelFreeBallAd::CreateUIItems() {
    for (const UnlockShopItem& item : items) CreateUI(item);
}

void PanelFreeBallAd::CreateUI(const UnlockShopItem& item) {
    const Ref<Object> copy = Instantiate(*buttonTemplate, object);
    copy->SetActive(true);
    const Ref<UIButtonFreeBallAd> button = copy->Get<UIButtonFreeBallAd>();
    // The button gets its skin here, since its own Start only registers the click.
    button->Init(item);
    button->OnUIDisable.Add(this, &PanelFreeBallAd::OnUIDisable);
}

void PanelFreeBallAd::OnUIDisable() {
    // By their own switches: the buttons are also disabled when the whole menu is hidden for a while.
    const auto isShown = [](const Ref<Object>& child) { return child->IsActiveSelf(); };
    // Of three buttons, taking one or two leaves another switched on and the panel stays; taking
    // the third hides it. A template among the children does not count, as Start switched it off.
    // The test relies on a taken button's own switch being off by the time it reports.
    if (std::ranges::none_of(object.Children(), isShown)) object.SetActive(false);
}

void SwitchFreeBallCoin::Describe(Fields<SwitchFreeBallCoin>& fields) {
    fields.Add("buttonCoin", &SwitchFreeBallCoin::buttonCoin);
    fields.Add("buttonBall", &SwitchFreeBallCoin::buttonBall);
}

void SwitchFreeBallCoin::Start() {
    // This is a reference, so the flip at the end is kept in GameStatic for the next Start. If it
    // is false now, the ball shows this time and the coins the next.
    bool& isCoinsTurn = gameplay::GameStatic::SwitchBallCoinFree;
    gameplay::GameHelper::SetActive(buttonCoin, isCoinsTurn);
    gameplay::GameHelper::SetActive(buttonBall, !isCoinsTurn);
    isCoinsTurn = !isCoinsTurn;
}

}  // namespace ui
