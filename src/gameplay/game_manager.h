#pragma once

#include "framework/singletons.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_config.h"
#include "gameplay/game_events.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace gameplay {

class Game;

// The lives and coins of one run.
class InGameWatcher {
public:
    explicit InGameWatcher(int maxLives) : maxLives(maxLives) {}

    int CurrentLives() const { return currentLives; }
    // Raises OnLiveChange, even when the limits leave the number as it was.
    void SetCurrentLives(int lives);

    int CurrentCoin = 0;

private:
    int maxLives;
    int currentLives = 0;
};

// Runs one play of the main game, from the home menu to a win or a loss. Every play is one load of the scene.
class GameManager : public SingletonMono<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    Asset<gameplay::GameConfig> GameConfig;
    Ref<gameplay::Game> Game;
    // The next level already stands beyond the finish.
    bool IsGeneratedNextLevel = false;

    void StartGame();
    void RefillBall();
    bool IsHaveCheckpointAvailable() const;
    void DoSkipToNextCheckPoint();
    void IncreaseCoin();
    int GetCurrentCoinConsume() const { return _inGameWatcher ? _inGameWatcher->CurrentCoin : 0; }
    // Unlike the process's seasonal switch, this holds for the whole play.
    bool IsSeasonalPlay() const { return isSeasonalPlay; }
    void RestartGame();
    void ChangeToXmasMode();
    // Asks for one unless the level is too early for ads.
    void ShowInterstitial(std::string_view where = {}) const;

    // For developers.
    void ChangeSkyBox() const;
    void ChangeSkyBox(Asset<Material> skybox) const;
    void Debug() { AddLives(1); }
    void DoSpawn() const;
    // As if the ball had reached the finish.
    void DoGameWin();
    void PrintRemoteConfig() const;

private:
    void OnEnable() override;
    void Start() override;

    void InitGame();
    void HandleMenus() const;
    void ShowRate() const;
    void AddLives(int change);

    void OnBallDie(const GameEvents::OnBallDie&);
    void OnBallActiveCheckPoint(const GameEvents::OnBallActiveCheckPoint&) { AddLives(1); }
    void OnGameFinish(const GameEvents::OnGameFinish&) { DoGameWin(); }
    void CheckLose(bool hasRequestedAd);
    void DoLose(bool hasRequestedAd);
    Routine IEHandleFinish();
    void ShowFinishScreen();

    Asset<Material> skyboxStoryMode;
    Asset<Texture> textureDefaultBallStoryMode;
    Asset<gameplay::GameDebug> GameDebug;
    BrolvexRemoteConfig RemoteConfig;  // as it was at the start; decisions read it anew

    std::optional<InGameWatcher> _inGameWatcher;  // none while the game is switched off remotely
    bool isSeasonalPlay = false;
    int currentPlayLevel = 0;              // from 0
    std::int64_t startLevelPointTime = 0;  // a time stamp
    int failCount = 0;
};

}  // namespace gameplay
