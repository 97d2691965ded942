/*
 * Binds the designers' data to its records by key and answers the two questions that need more
 * than a field. The coin questions are asked at the moment of a pickup or a reward, so they read
 * the mode and the list afresh.
 */
#include "gameplay/config/game_config.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "gameplay/progress/game_mode_manager.h"

namespace gameplay {

void GameConfig::Describe(Fields<GameConfig>& fields) {
    fields.Add("maxLives", &GameConfig::maxLives);
    fields.Add("startLives", &GameConfig::startLives);
    fields.Add("refillLives", &GameConfig::refillLives);
    fields.Add("coinPerConsume", &GameConfig::coinPerConsume);
    fields.Add("coinPerConsumeStoryMode", &GameConfig::coinPerConsumeStoryMode);
    fields.Add("DelayShowSkip", &GameConfig::DelayShowSkip);
    fields.Add("AmountFreeCoin", &GameConfig::AmountFreeCoin);
    fields.Add("CountDownFreeCoin", &GameConfig::CountDownFreeCoin);
    fields.Add("CoinRandomList", &GameConfig::CoinRandomList);
    fields.Add("ChestMultipleCoin", &GameConfig::ChestMultipleCoin);
    fields.Add("FreeBallPercentPerTime", &GameConfig::FreeBallPercentPerTime);
}

// Story01 alone has its own rate; every other mode pays coinPerConsume. A change of mode counts
// from the next call.
int GameConfig::GetCoinPerConsume() const {
    return GameModeManager::Instance().CurrentMode == ModeTypes::Story01 ? coinPerConsumeStoryMode
                                                                         : coinPerConsume;
}

// The list must hold at least one entry: on an empty one at() throws std::out_of_range for
// whatever index is drawn.
int GameConfig::GetRandomCoin() const {
    return CoinRandomList.at(Random().RangeInt(0, static_cast<int>(CoinRandomList.size())));
}

void GameEnvironment::Describe(Fields<GameEnvironment>& fields) {
    fields.Add("skybox", &GameEnvironment::skybox);
}

void GameDebug::Describe(Fields<GameDebug>& fields) {
    fields.Add("debugSkyboxs", &GameDebug::debugSkyboxs);
}

}  // namespace gameplay
