#pragma once

#include "framework/prelude.h"

namespace engine {
class Material;
}

namespace gameplay {

// The designers' numbers for lives, coins and offers in the main game.
struct GameConfig {
    static void Describe(Fields<GameConfig>& fields);

    // By the game mode of this moment.
    int GetCoinPerConsume() const;
    int GetRandomCoin() const;

    int maxLives = 0;
    int startLives = 0;
    int refillLives = 0;
    int coinPerConsume = 0;
    int coinPerConsumeStoryMode = 0;
    float DelayShowSkip = 3;  // seconds
    int AmountFreeCoin = 500;
    int CountDownFreeCoin = 180;  // seconds
    std::vector<int> CoinRandomList;
    int ChestMultipleCoin = 5;
    int FreeBallPercentPerTime = 25;
};

// The sky that a level asks for.
struct GameEnvironment {
    static void Describe(Fields<GameEnvironment>& fields);

    Asset<Material> skybox;
};

// Skies to try out during development.
struct GameDebug {
    static void Describe(Fields<GameDebug>& fields);

    std::vector<Asset<Material>> debugSkyboxs;
};

}  // namespace gameplay
