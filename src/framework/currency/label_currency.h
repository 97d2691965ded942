#pragma once

#include "engine/ui/text.h"
#include "framework/base_behaviour.h"
#include "framework/currency/currency_system.h"

namespace framework {

// Keeps its object's text at a balance.
class LabelCurrency : public BaseBehaviour {
public:
    static void Describe(Fields<LabelCurrency>& fields);

    int type = 0;

    virtual void SetTextMoney();

protected:
    void Awake() override;
    void OnEnable() override { SetTextMoney(); }

    Ref<Text> label;

private:
    void OnCurrencyChange(const framework::OnCurrencyChange&) { SetTextMoney(); }
};

// The same, counting to each new balance on scaled time.
class LabelCurrencyTween : public LabelCurrency {
public:
    static void Describe(Fields<LabelCurrencyTween>& fields);

    float defaultDuration = 1;
    // Seconds before each count.
    float delay = 0;

    void SetTextMoney() override { TweenCurrency(defaultDuration); }
    // While off, the text stays as it is.
    void SetActiveTween(bool enable) { isTweenEnabled = enable; }
    // Counts from where the last finished count ended.
    void TweenCurrency(float duration);

private:
    void Awake() override;

    int lastValue = 0;
    bool isTweenEnabled = true;
};

}  // namespace framework
