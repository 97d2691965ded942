#pragma once

#include "economy/game_currency.h"
#include "framework/currency/currency_system.h"
#include "game_support/game_test.h"

namespace test {

// The main game from its home screen on. Every level is a straight track with three coins, a key and a
// checkpoint.
class MainGameTest : public GameTest {
protected:
    void GoHome();
    void WaitForHome();
    void RollToTheFinish();
    // Takes the win menu's plain coins.
    void CollectAndGoHome();
    void WatchAd();

    void Tap(Object& widget);
    // As an impatient finger does, whatever comes up under it.
    void Hammer(Object& widget);

    static int Coins() { return framework::CurrencySystem::GetCurrency(economy::GameCurrency::COIN); }
    static int Keys() { return framework::CurrencySystem::GetCurrency(economy::GameCurrency::KEY); }

    // Further members of the remote configuration, as JSON text.
    std::string remoteExtras;
};

}  // namespace test
