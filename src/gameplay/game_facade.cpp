/*
 * Forwards static calls to the Game in the scene, or to its ball, and falls back to doing nothing
 * or to a neutral answer. Calls on the game first run GetInstance, which fills `instance`, and
 * only then use that pointer. Calls on the ball go through BallInPlay, which makes the same check.
 */
#include "framework/game_time_keeper.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"

// Game's static face, for callers that don't know whether there is a game.
namespace gameplay {

// Level 7 becomes "levels/arena/Level.07/Level.07"; a number of three digits is written in full.
void Game::LoadLevel(int number) {
    LoadLevel(fmt::format("levels/arena/Level.{0:02}/Level.{0:02}", number), number);
}

void Game::LoadLevel(const std::string& path, int number) {
    if (GetInstance()) instance->DoLoadLevel(path, number);
}

void Game::UnloadLevel() {
    if (GetInstance()) instance->DoUnloadLevel();
}

// Reads the flag rather than the state, which can already be NoGame while the load is still going
// on.
bool Game::IsLevelLoading() {
    return GetInstance() && instance->levelLoading;
}

void Game::Respawn(bool restart, float delay) {
    if (GetInstance()) instance->DoRespawn(restart, delay);
}

void Game::CancelRespawn() {
    if (GetInstance()) instance->DoCancelRespawn();
}

void Game::ContinueRespawn() {
    if (GetInstance()) instance->DoContinueRespawn();
}

void Game::ResetLevel() {
    if (GetInstance()) instance->DoResetLevel();
}

void Game::Pause() {
    if (GetInstance()) instance->PauseGame();
}

void Game::Unpause(bool restorePreviousState) {
    if (GetInstance()) instance->DoUnpause(restorePreviousState);
}

// The keeper is looked up in Start, so before that the time is 0 even though a game exists.
float Game::levelTime() {
    return GetInstance() && instance->gameTimeKeeper ? instance->gameTimeKeeper->GetTimer(2) : 0;
}

namespace {

// A ball in a scene without a Game counts as no ball, so callers need just one null check.
Ref<BallBehaviour> BallInPlay() {
    return Game::GetInstance() ? BallBehaviour::GetInstance() : nullptr;
}

}  // namespace

void Game::StopBall() {
    if (const Ref<BallBehaviour> ball = BallInPlay()) ball->StopMovement();
}

void Game::ResumeBall() {
    if (const Ref<BallBehaviour> ball = BallInPlay()) ball->ResumeMovement();
}

bool Game::touchActive() {
    return BallInPlay() && BallInPlay()->ProcessTouch();
}

// Goes through the ball's SetProcessTouch and leaves alone the IsEnableTouch gate that
// SetActiveTouch sets for menus.
void Game::SetTouchActive(bool active) {
    if (const Ref<BallBehaviour> ball = BallInPlay()) ball->SetProcessTouch(active);
}

bool Game::dying() {
    return BallInPlay() && BallInPlay()->dying;
}

void Game::SetDying(bool isDying) {
    if (const Ref<BallBehaviour> ball = BallInPlay()) ball->dying = isDying;
}

bool Game::ballActive() {
    return BallInPlay() && BallInPlay()->isActive;
}

bool Game::ballAirborne() {
    return BallInPlay() && BallInPlay()->isAirborne;
}

}  // namespace gameplay
