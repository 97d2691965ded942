/*
 * Pays a fixed amount of coins for a watched ad and then makes the player wait for the next one.
 * The end of the wait is kept in the preferences as a time stamp, and CountDown works out the
 * remaining seconds from it whenever the menu is enabled or coins are given. GiveCoins must
 * therefore save the new time before it restarts the countdown.
 */
#include "ui/menus/free_coins/menu_free_coin.h"

#include <climits>
#include <utility>

#include "economy/game_currency.h"
#include "economy/rewards/coin_spawner_effect.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_system.h"
#include "framework/game_ultilities.h"
#include "gameplay/config/game_config.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"

namespace ui {
namespace {

constexpr std::string_view kNextTimeKey = "next_time_free_coin";

}  // namespace

void MenuFreeCoin::Describe(Fields<MenuFreeCoin>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("labelCoin", &MenuFreeCoin::labelCoin);
    fields.Add("labelCountDown", &MenuFreeCoin::labelCountDown);
    fields.Add("buttonGet", &MenuFreeCoin::buttonGet);
    fields.Add("buttonClose", &MenuFreeCoin::buttonClose);
    fields.Add("panelCountDown", &MenuFreeCoin::panelCountDown);
    fields.Add("coinEffect", &MenuFreeCoin::coinEffect);
    fields.Add("gameConfig", &MenuFreeCoin::gameConfig);
}

// A time that fits in 32 bits is stored as a number, as it always was, and a later one as its digits.
std::int64_t MenuFreeCoin::GetNextTime() {
    const std::optional<Preferences::Value> stored = Preferences::Find(kNextTimeKey);
    // No stored time reads as 0, which lies in the past, so the first offer is ready at once.
    // Digits that do not parse, or a value of another type, end the same way.
    if (!stored) return 0;
    if (const int* number = std::get_if<int>(&*stored)) return *number;
    const std::string* digits = std::get_if<std::string>(&*stored);
    return digits ? ParseNumber<std::int64_t>(*digits).value_or(0) : 0;
}

std::int64_t MenuFreeCoin::GetCurrentTimeStamp() {
    return GameUltilities::Instance().GetCurrentTimeStamp();
}

std::string MenuFreeCoin::GetTextTime(int seconds) {
    return GameUltilities::Instance().GetTextTime(seconds);
}

void MenuFreeCoin::SaveNextTime() const {
    const std::int64_t next = GetCurrentTimeStamp() + gameConfig->CountDownFreeCoin;
    // At 2147483000 a wait of 900 seconds gives 2147483900, which is beyond the largest 32-bit
    // int, 2147483647, and so is saved as text.
    if (std::in_range<int>(next)) return Preferences::SetInt(kNextTimeKey, static_cast<int>(next));
    Preferences::SetString(kNextTimeKey, std::to_string(next));
}

void MenuFreeCoin::OnEnable() {
    // The panel is taken from the label's parent on each enable, replacing whatever the field
    // held.
    panelCountDown = labelCountDown->object.Parent();
    ShowUICountDown();
}

void MenuFreeCoin::Start() {
    labelCoin->text = fmt::format("+{}", gameConfig->AmountFreeCoin);
    buttonGet->onClick.Add(this, &MenuFreeCoin::OnClickGet);
    buttonClose->onClick.Add(this, &MenuFreeCoin::OnClickClose);
}

void MenuFreeCoin::ShowUICountDown() {
    // An earlier countdown must stop first, or two of them would write the same label and switch
    // the same button.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine MenuFreeCoin::CountDown() {
    buttonGet->object.SetActive(false);
    panelCountDown->SetActive(true);
    // A clock set back can make the wait longer than a countdown counts.
    const std::int64_t wait = IsReady() ? 0 : GetNextTime() - GetCurrentTimeStamp();
    // A wait of 3 shows 3, 2 and 1, one real second each. A wait of 0 skips the loop, so the
    // button comes back without a pause.
    for (int left = static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)); left > 0; --left) {
        labelCountDown->text = GetTextTime(left);
        // The loop counts its own seconds and does not read the clock again; only a restart takes
        // the stored time into account.
        co_await RealSeconds{1};
    }
    buttonGet->object.SetActive(true);
    panelCountDown->SetActive(false);
}

void MenuFreeCoin::OnClickGet() {
    // The button stays up until the reward arrives, so an ad that gives none leaves the offer
    // open.
    services::GameServicesController::Instance()->ShowReward(this, [this] { GiveCoins(); });
}

void MenuFreeCoin::GiveCoins() {
    coinEffect->Show(1, nullptr);
    const int amount = gameConfig->AmountFreeCoin;
    CurrencySystem::AddCurrency(economy::GameCurrency::COIN, amount);
    services::GameAnalyticsController::Instance()->LogEarnCurrency("coin", amount, "free_coin_countdown");
    SaveNextTime();
    ShowUICountDown();
}

}  // namespace ui
