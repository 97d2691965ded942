/*
 * Runs two buttons around free coins: one opens the free-coin menu, the other pays a random amount
 * for a watched ad. Both set themselves up once in Start, and the second pays only from the ad's
 * reward callback.
 */
#include "ui/menus/free_coins/free_coin_buttons.h"

#include "economy/game_currency.h"
#include "economy/rewards/coin_spawner_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/currency/currency_system.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_config.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/free_coins/menu_free_coin.h"

namespace ui {

using services::GameAnalyticsController;

void ButtonChest::Start() {
    // Switched off remotely, the button hides itself and never listens for clicks.
    if (!gameplay::BrolvexRemoteConfig::Current().IsEnableButtonFreeCoin) {
        object.SetActive(false);
        return;
    }
    iconNotice->SetActive(MenuFreeCoin::IsReady());
    object.Get<Button>()->onClick.Add(this, &ButtonChest::OnClick);
}

void ButtonChest::OnClick() {
    GameAnalyticsController::Instance()->LogEvent("CLICK_BUTTON_CHEST");
    MenuFreeCoin::Show();
    // Opening the menu is enough to clear the notice, whether or not the coins are taken.
    iconNotice->SetActive(false);
}

void ButtonFreeCoin::Describe(Fields<ButtonFreeCoin>& fields) {
    fields.Add("labelCoin", &ButtonFreeCoin::labelCoin);
    fields.Add("randomCoin", &ButtonFreeCoin::randomCoin);
    fields.Add("coinEffect", &ButtonFreeCoin::coinEffect);
    fields.Add("gameConfig", &ButtonFreeCoin::gameConfig);
}

void ButtonFreeCoin::Start() {
    // The amount is drawn once and kept, so the reward matches the label.
    randomCoin = gameConfig->GetRandomCoin();
    labelCoin->text = fmt::format("+{}", randomCoin);
    object.Get<Button>()->onClick.Add(this, &ButtonFreeCoin::OnClick);
}

void ButtonFreeCoin::OnClick() {
    GameAnalyticsController::Instance()->LogEvent("CLICK_BUTTON_FREE_COIN");
    services::GameServicesController::Instance()->ShowReward(this, [this] {
        CurrencySystem::AddCurrency(economy::GameCurrency::COIN, randomCoin);
        SoundManager::Instance()->PlaySound("purchased");
        coinEffect->Show(2, nullptr);
        // Hiding the parent takes this button with it, so the offer cannot be tapped again while
        // the parent stays hidden.
        object.Parent()->SetActive(false);
    });
}

}  // namespace ui
