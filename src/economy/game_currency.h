#pragma once

namespace economy {

// The main game's types of currency, as CurrencySystem stores them.
struct GameCurrency {
    static constexpr int COIN = 0;
    static constexpr int KEY = 1;

    // The keys that open the chest, and the most that a player can hold.
    static constexpr int kKeysForChest = 3;
};

}  // namespace economy
