/*
 * Carries a play from a respawn request to a ball that waits for a touch. DoRespawn marks
 * WillSpawn and runs DoRespawnInstant at once or after a delay; that picks a spawning state, hides
 * the vorn and announces the respawn. DoContinueRespawn then puts the ball back and sets the ready
 * state, called either from here or from outside when the interface or a cancelled spawn holds the
 * chain. The steps speak to each other through gameState and gameStatePrevious, so their order
 * matters.
 */
#include "framework/events/global_event_manager.h"
#include "framework/game_time_keeper.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/game.h"
#include "gameplay/level/spawn_point.h"
#include "ui/dialogs/user_interface.h"

// Game's respawn chain, and its pause.
namespace gameplay {
namespace {

constexpr float kPhysicsStep = 0.02f;

// The physics step shrinks with the scale: at 0.5 it is 0.01 s, so a real second still holds 50
// steps.
void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetFixedDelta(scale * kPhysicsStep);
}

GameState SpawningState(GameState stateBefore, bool restart) {
    if (stateBefore == GameState::LevelReady || stateBefore == GameState::NoGame)
        return GameState::SpawningForStart;
    return restart ? GameState::SpawningForRestart : GameState::SpawningForReset;
}

}  // namespace

void Game::DoRespawn(bool restart, float delay) {
    // Set before any wait, because the delayed routine goes on only if it still finds this state
    // when it wakes.
    SetGameState(GameState::WillSpawn);
    if (delay == 0) return DoRespawnInstant(restart);
    StartRoutine(DoRespawnDelayed(restart, delay));
}

Routine Game::DoRespawnDelayed(bool restart, float delay) {
    if (restart) gameTimeKeeper->ResetTimer();
    co_await Seconds{delay};
    // A load or an unload in the meantime cancels the respawn.
    if (gameState == GameState::WillSpawn) DoRespawnInstant(restart);
}

void Game::DoRespawnInstant(bool restart) {
    if (restart) {
        gameStarted = gameFinished = false;
        gameTimeKeeper->ResetTimer();
        SetSpawnPointToLevelStart();
        DoResetLevel();
    }
    // The current state is WillSpawn by now, so the choice rests on the one before it. A fall
    // while Playing, with restart false, gives SpawningForReset and later ReadyToContinue.
    SetGameState(SpawningState(gameStatePrevious, restart));
    orbitCamera->CustomBehaviourWatchSpawnPoint();
    ballVorn->Hide();
    // Comes before the state is tested again, so that a listener can still hold the respawn by
    // setting CanceledSpawn.
    FireWillRespawnEvent();
    // The arena game's interface continues the respawn itself, once the player may go on.
    if (!ui::UserInterface::GetInstance() && gameState != GameState::CanceledSpawn) DoContinueRespawn();
}

void Game::DoContinueRespawn() {
    // Must come first: it restores the spawning state that isAtStart tests. Left at CanceledSpawn,
    // even a start would end in ReadyToContinue.
    if (gameState == GameState::CanceledSpawn) DoUnpause(true);
    ball->Reset(ballVorn->Appear());
    orbitCamera->CustomBehaviourEndAll(1);
    const bool isAtStart =
        gameState == GameState::SpawningForStart || gameState == GameState::SpawningForRestart;
    SetGameState(isAtStart ? GameState::ReadyToStart : GameState::ReadyToContinue);
}

void Game::DoResetLevel() {
    GlobalEventManager::WorldReset();
    GlobalEventManager::AfterWorldReset();
    SetSpawnPointToLevelStart();
}

void Game::SetSpawnPointToLevelStart() {
    SpawnPoint::SetToLevelStart(levelCurrentStart);
}

void Game::DoPause(GameState state) {
    SetTimeScale(0);
    if (IsBeingTimed()) gameTimeKeeper->StopTimer();
    GlobalEventManager::GameFreeze();
    SetGameState(state);
}

void Game::DoUnpause(bool restorePreviousState) {
    SetTimeScale(1);
    if (IsBeingTimed()) gameTimeKeeper->StartTimer();
    GlobalEventManager::GameUnfreeze();
    if (restorePreviousState) SetGameState(gameStatePrevious);
}

}  // namespace gameplay
