#pragma once

namespace economy {

// The main game's types of currency, as CurrencySystem stores them.
struct GameCurrency {
    static constexpr int COIN = 0;
    static constexpr int KEY = 1;
};

}  // namespace economy
