#include "framework/currency/label_currency.h"

#include "engine/tween/animate.h"
#include "framework/events/event_manager.h"

namespace framework {

void LabelCurrency::Describe(Fields<LabelCurrency>& fields) {
    fields.Add("type", &LabelCurrency::type);
    fields.Add("label", &LabelCurrency::label);
}

void LabelCurrency::Awake() {
    label = object.Get<Text>();
    SetTextMoney();
    EventManager::Instance().AddListener(EventDelegate{this, &LabelCurrency::OnCurrencyChange},
                                         OnObjectDestroy);
}

void LabelCurrency::SetTextMoney() {
    if (label) label->text = GroupThousands(CurrencySystem::GetCurrency(type));
}

void LabelCurrencyTween::Describe(Fields<LabelCurrencyTween>& fields) {
    fields.Inherit<LabelCurrency>();
    fields.Add("defaultDuration", &LabelCurrencyTween::defaultDuration);
    fields.Add("delay", &LabelCurrencyTween::delay);
}

void LabelCurrencyTween::Awake() {
    lastValue = CurrencySystem::GetCurrency(type);
    LabelCurrency::Awake();
    if (label) label->text = std::to_string(lastValue);
}

void LabelCurrencyTween::TweenCurrency(float duration) {
    if (!isTweenEnabled || !label) return;
    Tweens::Kill(Id());
    Animate(this)
        .FromTo(lastValue, CurrencySystem::GetCurrency(type), duration,
                [this](int value) { label->text = GroupThousands(value); })
        .SetDelay(delay)
        .SetId(Id())
        .OnComplete([this] { lastValue = CurrencySystem::GetCurrency(type); });
}

}  // namespace framework
