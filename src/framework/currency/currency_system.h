#pragma once

#include "framework/events/base_event_manager.h"

namespace framework {

// Raised on the bus after a balance is stored.
struct OnCurrencyChange : IEventParameterBase {
    int type = 0;
    int amount = 0;  // 0 when the balance was set
    int total = 0;
};

// The player's stored balances, one for each type of currency.
class CurrencySystem {
public:
    static int GetCurrency(int type);
    static bool IsEnoughCurrency(int type, int amount) { return GetCurrency(type) >= amount; }

    // The amount may be negative. A balance stops at the limits of an int.
    static void AddCurrency(int type, int amount) { Add(type, amount); }
    static void SetCurrency(int type, int amount) { Store(type, 0, amount); }
    // Takes nothing unless the balance covers the amount, and reports which it was.
    static void WithDraw(int type, int amount,
                         const std::function<void(bool)>& OnWithdrawCompleted = nullptr);

private:
    static constexpr std::string_view SavePrefix = "currency_type_";

    static std::string GetTypeKeyPref(int type) { return fmt::format("{}{}", SavePrefix, type); }
    static void Add(int type, std::int64_t amount);
    static void Store(int type, int change, int total);
};

}  // namespace framework
