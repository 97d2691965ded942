#pragma once

#include "economy/rewards/coin_spawner_effect.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/base_behaviour.h"

namespace economy {

// A pointer that sweeps over multipliers. Its animation has a cue for each zone that it enters.
class BonusBar : public Component {
public:
    static void Describe(Fields<BonusBar>& fields);

    Event<int> OnBonusChange;

    void _SetBonus(int value);
    int GetBonus() const { return bonus; }
    void Stop() { animator->speed = 0; }

private:
    void Awake() override;

    Ref<Animator> animator;
    int bonus = 1;
};

// Pays a won level's coins, once: plainly, or times the bar's multiplier for a rewarded ad.
class FeatureMultipleBonus : public BaseBehaviour {
public:
    static void Describe(Fields<FeatureMultipleBonus>& fields);

    // After the coins are paid.
    Event<> OnCompleted;

    void Init(int bonusCurrencyValue);
    void SetTextBonus(int value);
    void OnBonusChange(int bonus);
    void OnClickButtonStop();
    void OnClickSkip();

private:
    void Awake() override;
    void OnDisable() override;

    void PayMultiplied();

    Ref<Button> buttonWatchAds;
    Ref<BonusBar> bonusCircleBar;
    Ref<Button> buttonSkip;
    Ref<CoinSpawnerEffect> coinSpawnerEffect;
    Ref<Object> iconAd;
    Ref<FadeGroup> parentCanvas;
    int bonusMultiple = 1;
    Ref<Text> labelBonus;
    int currencyValue = 0;
    bool isDisable = false;
};

}  // namespace economy
