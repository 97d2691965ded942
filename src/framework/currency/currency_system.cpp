#include "framework/currency/currency_system.h"

#include <climits>

#include "engine/storage/preferences.h"
#include "framework/events/event_manager.h"

namespace framework {
namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

int CurrencySystem::GetCurrency(int type) {
    return Preferences::GetInt(GetTypeKeyPref(type));
}

void CurrencySystem::WithDraw(int type, int amount, const std::function<void(bool)>& OnWithdrawCompleted) {
    const bool isEnough = IsEnoughCurrency(type, amount);
    if (isEnough) Add(type, -std::int64_t{amount});
    if (OnWithdrawCompleted) OnWithdrawCompleted(isEnough);
}

void CurrencySystem::Add(int type, std::int64_t amount) {
    const std::int64_t balance = GetCurrency(type);
    const int total = Saturated(balance + amount);
    Store(type, Saturated(total - balance), total);
}

void CurrencySystem::Store(int type, int change, int total) {
    Preferences::SetInt(GetTypeKeyPref(type), total);
    EventManager::Instance().TriggerEvent(OnCurrencyChange{.type = type, .amount = change, .total = total});
}

}  // namespace framework
