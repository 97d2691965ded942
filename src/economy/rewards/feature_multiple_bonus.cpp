/*
 * Pays out a sum of coins, multiplied in return for a rewarded ad or plain on a skip. BonusBar
 * takes the multiple from its animation's cues and passes it on; FeatureMultipleBonus keeps the
 * latest and shows the product. isDisable is the latch between the two ways out: paying, skipping
 * or being disabled sets it, and both payments turn back once it is set.
 */
#include "economy/rewards/feature_multiple_bonus.h"

#include "economy/game_currency.h"
#include "framework/currency/currency_system.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"

namespace economy {
namespace {

using services::GameAnalyticsController;

constexpr float kFlightSeconds = 1.1f;
constexpr float kSpentAlpha = 0.6f;

// Both ways of paying pass through here, so analytics and the balance get the same amount.
void Pay(int coins, const std::string& source) {
    GameAnalyticsController::Instance()->LogEarnCurrency("coin", coins, source);
    CurrencySystem::AddCurrency(GameCurrency::COIN, coins);
}

}  // namespace

void BonusBar::Describe(Fields<BonusBar>& fields) {
    fields.Add("animator", &BonusBar::animator);
    fields.Add("bonus", &BonusBar::bonus);
}

void BonusBar::Awake() {
    animator->cueReached.Add(this, [this](const AnimationCue& cue) { _SetBonus(cue.value); });
}

void BonusBar::_SetBonus(int value) {
    // Stored before the event goes out, so a listener that reads it back finds the new value.
    bonus = value;
    OnBonusChange(value);
}

void FeatureMultipleBonus::Describe(Fields<FeatureMultipleBonus>& fields) {
    fields.Add("buttonWatchAds", &FeatureMultipleBonus::buttonWatchAds);
    fields.Add("bonusCircleBar", &FeatureMultipleBonus::bonusCircleBar);
    fields.Add("buttonSkip", &FeatureMultipleBonus::buttonSkip);
    fields.Add("coinSpawnerEffect", &FeatureMultipleBonus::coinSpawnerEffect);
    fields.Add("iconAd", &FeatureMultipleBonus::iconAd);
    fields.Add("parentCanvas", &FeatureMultipleBonus::parentCanvas);
    fields.Add("bonusMultiple", &FeatureMultipleBonus::bonusMultiple);
    fields.Add("labelBonus", &FeatureMultipleBonus::labelBonus);
    fields.Add("currencyValue", &FeatureMultipleBonus::currencyValue);
    fields.Add("isDisable", &FeatureMultipleBonus::isDisable);
}

void FeatureMultipleBonus::Awake() {
    // Replaces the value of the described field. SetTextBonus copes with a button that has no
    // text.
    labelBonus = buttonWatchAds->object.GetInChildren<Text>();
    buttonWatchAds->onClick.Add(this, &FeatureMultipleBonus::OnClickButtonStop);
    bonusCircleBar->OnBonusChange.Add(this, &FeatureMultipleBonus::OnBonusChange);
    buttonSkip->onClick.Add(this, &FeatureMultipleBonus::OnClickSkip);
    iconAd->SetActive(true);
}

void FeatureMultipleBonus::OnDisable() {
    BaseBehaviour::OnDisable();
    isDisable = true;
}

void FeatureMultipleBonus::Init(int bonusCurrencyValue) {
    currencyValue = bonusCurrencyValue;
    // Shows a sum without waiting for the next cue. currencyValue must be set first, as it is
    // multiplied here: 50 coins at a multiple of 3 show "+150".
    OnBonusChange(bonusCircleBar->GetBonus());
    buttonSkip->object.SetActive(false);
    Timers::AfterRealTime(gameplay::GameManager::Instance()->GameConfig->DelayShowSkip, this, [this] {
        // The choice may have been made during the delay, and then the button stays hidden.
        if (!isDisable) buttonSkip->object.SetActive(true);
    });
}

void FeatureMultipleBonus::SetTextBonus(int value) {
    if (labelBonus) labelBonus->text = "+" + GroupThousands(value);
}

void FeatureMultipleBonus::OnBonusChange(int bonus) {
    bonusMultiple = bonus;
    SetTextBonus(bonus * currencyValue);
}

void FeatureMultipleBonus::OnClickButtonStop() {
    // Tests the latch without setting it: until the reward arrives, the player can still skip.
    if (isDisable) return;
    GameAnalyticsController::Instance()->LogEvent("CLICK_ENDGAME_X2_COIN");
    // Stopped before the ad, because PayMultiplied uses whatever bonusMultiple holds when the
    // reward comes.
    bonusCircleBar->Stop();
    services::GameServicesController::Instance()->ShowReward(this, [this] { PayMultiplied(); });
}

void FeatureMultipleBonus::PayMultiplied() {
    // Tests and sets in one step, so a second callback, or one that follows a skip, pays nothing.
    if (std::exchange(isDisable, true)) return;
    if (parentCanvas) parentCanvas->interactable = false;
    // OnCompleted waits for the coins' flight, and is dropped if this object is gone by then.
    coinSpawnerEffect->Show(kFlightSeconds, WhileAlive(this, [this] { OnCompleted(); }));
    // Credited at once, so the payment does not depend on the effect reaching its end.
    Pay(bonusMultiple * currencyValue, "bonus_win_multiple");
    buttonWatchAds->SetEnabled(false);
    // The button need not have a FadeGroup beforehand.
    buttonWatchAds->object.GetOrAdd<FadeGroup>()->alpha = kSpentAlpha;
}

void FeatureMultipleBonus::OnClickSkip() {
    if (std::exchange(isDisable, true)) return;
    // The plain sum, without the multiple: 50 where the ad would have paid 150. No coins fly, so
    // completion follows directly.
    Pay(currencyValue, "level_coin");
    OnCompleted();
}

}  // namespace economy
