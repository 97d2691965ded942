#pragma once

#include "economy/game_mode.h"
#include "framework/prelude.h"
#include "gameplay/game_state.h"

namespace framework {
class GameTimeKeeper;
}

namespace gameplay {

class BallBehaviour;
class BallVorn;
class OrbitCamera;

// The state machine of a play: it starts the level, respawns the ball, pauses and resumes. The main game
// lets it run by itself; the arena game's interface loads the levels and decides on each respawn.
class Game : public Component {
public:
    using GameEventHandler = Event<>;
    // Carries the checkpoint's number.
    using CheckpointEventHandler = Event<int>;

    // These outlast the scene.
    static inline GameState gameState = GameState::NoGame;
    static inline GameState gameStatePrevious = GameState::NoGame;
    static inline int currentLevelNumber = -1;
    static inline std::string currentLevelName;
    static inline economy::GameMode currentGameMode = economy::GameMode::Unknown;

    static inline GameEventHandler GameStartEvent, GameWillFinishEvent, GameFinishEvent,
        GameStateChangedEvent, WillDieEvent, WillRespawnEvent;
    static inline CheckpointEventHandler CheckpointActivatedEvent;

    static void FireGameStartEvent() { GameStartEvent(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent(); }
    static void FireGameFinishEvent() { GameFinishEvent(); }
    static void FireGameStateChangedEvent() { GameStateChangedEvent(); }
    static void FireWillDieEvent();
    static void FireWillRespawnEvent() { WillRespawnEvent(); }
    static void FireCheckpointActivatedEvent(int number) { CheckpointActivatedEvent(number); }

    static void Describe(Fields<Game>& fields);
    static Ref<Game> GetInstance();
    // Announces the state even when it is the same as before.
    static void SetGameState(GameState state);

    // Without an instance these do nothing, and answer 0 or false.
    static void LoadLevel(int number);
    static void LoadLevel(const std::string& path, int number);
    static void UnloadLevel();
    static bool IsLevelLoading();
    static void Respawn(bool restart, float delay);
    static void CancelRespawn();
    static void ContinueRespawn();
    static void ResetLevel();
    static void Pause();
    static void Unpause(bool restorePreviousState);
    static void StopBall();
    static void ResumeBall();
    static float levelTime();
    static bool touchActive();
    static void SetTouchActive(bool active);
    static bool dying();
    static void SetDying(bool isDying);
    static bool ballActive();
    static bool ballAirborne();

    // Releases the assets that nothing uses: at the end of this frame, or in about five seconds.
    static void UnloadResources() { unloadResources = true; }
    static void UnloadResourcesLater();

    static Ref<Object> GetStartObject(Ref<Object> level);
    static Ref<Object> GetFinishObject(Ref<Object> level);

    Ref<Object> CurrentLevel() const { return levelCurrent; }
    void DoLoadLevel(const std::string& path, int number);
    void DoUnloadLevel();
    void DoStartLevel();
    // Starts the level that the scene holds, and puts the ball on it.
    void StartGameForDebug();
    // The gate that keeps touches from the ball while a menu is up.
    void SetActiveTouch(bool active);
    void CreateCheckpointsList() {}

    void DoRespawn(bool restart, float delay);
    void DoRespawnInstant(bool restart);
    void DoCancelRespawn() { DoPause(GameState::CanceledSpawn); }
    void DoContinueRespawn();
    void DoResetLevel();
    void SetSpawnPointToLevelStart();

    void DoPause(GameState state);
    void DoUnpause(bool restorePreviousState);
    void PauseGame() { DoPause(GameState::Paused); }
    void UnpauseGame(bool restorePreviousState) { DoUnpause(restorePreviousState); }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void OnBallWillDie();
    void OnBallFirstMove();
    void OnLevelEndEnter(Ref<Object> finish);

    void SetCurrentLevel(Ref<Object> level);
    bool IsBeingTimed() const { return gameStarted && !gameFinished; }
    Routine LoadLevelCO(std::string path, int number);
    Routine DoRespawnDelayed(bool restart, float delay);
    static Routine ReleaseUnusedAssets();

    static inline Ref<Game> instance;
    static inline bool unloadResources = false;
    static inline bool unloadResourcesLater = false;
    static inline int unloadResourcesFrameCounter = 0;

    Ref<GameTimeKeeper> gameTimeKeeper;
    bool levelLoading = false;
    bool gameStarted = false;  // the first touch of this play has come
    bool gameFinished = false;
    Ref<Object> levelCurrent, levelCurrentStart, levelCurrentFinish;
    Ref<BallBehaviour> ball;
    Ref<BallVorn> ballVorn;
    Ref<OrbitCamera> orbitCamera;
};

// A name for scenes to carry; it does nothing.
class GameMaster : public Component {};

}  // namespace gameplay
