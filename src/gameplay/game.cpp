/*
 * Runs a play from level to finish. A level either is found in the scene or is loaded from a
 * template, then DoStartLevel announces LevelReady, the ball's first move starts the clock and the
 * level's end stops it. Without an Economy the component starts itself and respawns the ball on
 * each death; with one, it waits for calls from outside. Each change of state goes through
 * SetGameState, which listeners follow by event. The state and the current level's number and name
 * are static, while the object references belong to this instance.
 */
#include "gameplay/game.h"

#include "economy/economy.h"
#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "framework/events/event_manager.h"
#include "framework/game_time_keeper.h"
#include "framework/globals.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/game_events.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/level_markers.h"
#include "gameplay/progress/level_spawner.h"

// The start and the end of a level. Respawning and pausing are in game_respawn.cpp.
namespace gameplay {
namespace {

// The wait gives other components, such as GameManager, time to spawn the level that DoStartLevel
// then looks for.
constexpr float kSelfStartDelay = 0.2f;
constexpr int kFramesBeforeLateRelease = 300;

// An object named "LEVEL" wins even if it has no LevelController; DoStartLevel adds one.
Ref<Object> FindLevelInScene() {
    if (const Ref<Object> named = FindObject("LEVEL")) return named;
    const Ref<LevelController> controller = FindComponent<LevelController>();
    return controller ? &controller->object : nullptr;
}

// A template's name is its file's, as "Level.01" for "levels/arena/Level.01/Level.01.level.json".
std::string NameOfTemplate(const Template& level) {
    const std::string file = std::filesystem::path{level.Path()}.filename().string();
    std::string_view name = file;
    // The order matters: "Level.01.level.json" loses ".json" first and ".level" second. Only these
    // two are cut, because a general removal of extensions would also take the ".01" from
    // "Level.01".
    for (const std::string_view extension : {".json", ".level"}) {
        if (name.ends_with(extension)) name.remove_suffix(extension.size());
    }
    return std::string{name};
}

}  // namespace

void Game::Describe(Fields<Game>& fields) {
    fields.Add("gameStarted", &Game::gameStarted);
    fields.Add("gameFinished", &Game::gameFinished);
}

// The facade relies on `instance` being filled once this has returned an object.
Ref<Game> Game::GetInstance() {
    return FindInstance(instance, "_GAME_");
}

void Game::SetGameState(GameState state) {
    // The history is one step deep, so setting Paused twice leaves Paused as the previous state
    // too. Both fields are set before the event, and listeners can compare them.
    gameStatePrevious = std::exchange(gameState, state);
    FireGameStateChangedEvent();
}

void Game::FireWillDieEvent() {
    WillDieEvent();
    EventManager::Instance().TriggerEvent(GameEvents::OnBallDie{});
}

void Game::Awake() {
    Application::targetFrameRate = Globals::targetFramerate;
    Application::verticalSyncCount = 0;
}

void Game::Start() {
    gameTimeKeeper = GameTimeKeeper::GetInstance();
    ball = BallBehaviour::GetInstance();
    ballVorn = BallVorn::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();
    BallBehaviour::BallWillDieEvent.Add(this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent.Add(this, &Game::OnBallFirstMove);
    LevelEnd::LevelEndEnterEvent.Add(this, &Game::OnLevelEndEnter);
    if (!economy::Economy::hasInstance()) Invoke(&Game::StartGameForDebug, kSelfStartDelay);
}

void Game::StartGameForDebug() {
    Log::Info("Starting game for debug ... ");
    DoStartLevel();
    DoRespawn(false, 0);
}

void Game::DoStartLevel() {
    if (!levelCurrent) {
        Log::Info("Game -> DoStartLevel : levelCurrent = null, looking for current level ...");
        SetCurrentLevel(FindLevelInScene());
    }
    // With no level the state stays as it was, and LevelReady is not announced.
    if (!levelCurrent) return;
    if (!levelCurrent->Get<LevelController>())
        Log::Info("Game -> DoStartLevel : levelController = null, creating LevelController component ...");
    levelCurrent->GetOrAdd<LevelController>()->StartLevel();
    SetGameState(GameState::LevelReady);
}

void Game::DoLoadLevel(const std::string& path, int number) {
    // The flag spans the whole load, which the state does not: DoUnloadLevel sets NoGame halfway
    // when there is an old level to drop.
    levelLoading = true;
    SetGameState(GameState::LevelLoading);
    StartRoutine(LoadLevelCO(path, number));
}

// The path is taken by value because the routine goes on after its caller has returned, when a
// reference could be dangling.
Routine Game::LoadLevelCO(std::string path, int number) {
    co_await NextFrame{};
    DoUnloadLevel();
    const Template level = LevelSpawner::OverrideOr(Template{path});
    bool isLoaded = false;
    co_await level.LoadAsync(isLoaded);
    if (isLoaded) {
        // Set only after DoUnloadLevel, which resets the number to -1 and clears the name.
        currentLevelNumber = number;
        currentLevelName = NameOfTemplate(level);
        SetCurrentLevel(level.Instantiate());
        levelCurrent->SetName("关卡 " + currentLevelName);
        // Centres a level whose start lies at the origin: with the finish at z 100 the level moves
        // to z -50, so the start ends at -50 and the finish at 50.
        if (levelCurrentStart && levelCurrentFinish)
            levelCurrent->SetPosition((levelCurrentStart->Position() - levelCurrentFinish->Position()) / 2.f);
        // Comes after the move, since the start marker moves with its level.
        SetSpawnPointToLevelStart();
    } else {
        // The steps below run after a failure as well, so the camera comes back and levelLoading
        // is cleared.
        Log::Error("Level {} could not be loaded from {}", number, level.Path());
    }
    co_await NextFrame{};
    DoStartLevel();
    orbitCamera->Enable(true);
    levelLoading = false;
}

void Game::DoUnloadLevel() {
    if (!levelCurrent) return;
    ball->StopMovement();
    ball->SetToNeutralPosition();
    ballVorn->Hide();
    orbitCamera->Enable(false);
    gameTimeKeeper->ResetTimer();
    levelCurrent->Destroy();
    // Listeners to NoGame can still read the number and name of the level that is going; they are
    // cleared just afterwards.
    SetGameState(GameState::NoGame);
    currentLevelNumber = -1;
    currentLevelName.clear();
    currentGameMode = economy::GameMode::Unknown;
    SetCurrentLevel({});
    // Without this the next play's first move would not start the clock, nor its finish stop it.
    gameStarted = gameFinished = false;
}

// Sets the level and its two markers together, so that the markers can't be left from an earlier
// level.
void Game::SetCurrentLevel(Ref<Object> level) {
    levelCurrent = level;
    levelCurrentStart = GetStartObject(level);
    levelCurrentFinish = GetFinishObject(level);
}

Ref<Object> Game::GetStartObject(Ref<Object> level) {
    return FindStartMarker(level);
}

Ref<Object> Game::GetFinishObject(Ref<Object> level) {
    return FindFinishMarker(level);
}

void Game::SetActiveTouch(bool active) {
    // GameManager closes the gate from its own Start, which may run before this component's Start
    // has looked up the ball.
    if (!ball) ball = BallBehaviour::GetInstance();
    ball->IsEnableTouch = active;
}

void Game::OnBallWillDie() {
    FireWillDieEvent();
    // Asked for even when the last life has just gone: losing closes the touch gate but leaves the
    // ball in the level.
    if (!economy::Economy::hasInstance()) DoRespawn(false, 0);
}

void Game::OnBallFirstMove() {
    // Only the first move of a play starts the clock and raises the start event. Later ones just
    // return the state to Playing.
    if (!std::exchange(gameStarted, true)) {
        gameTimeKeeper->StartTimer();
        FireGameStartEvent();
    }
    SetGameState(GameState::Playing);
}

void Game::OnLevelEndEnter(Ref<Object> /*finish*/) {
    if (!std::exchange(gameFinished, true)) {
        // The clock stops before the event, so listeners read the final time.
        gameTimeKeeper->StopTimer();
        FireGameWillFinishEvent();
    }
    SetGameState(GameState::Finished);
}

void Game::UnloadResourcesLater() {
    // A request that is already waiting keeps its count; repeated calls can't postpone the
    // release.
    if (!std::exchange(unloadResourcesLater, true)) unloadResourcesFrameCounter = 0;
}

void Game::LateUpdate() {
    // The count must exceed 300, so the release falls on the 301st LateUpdate after the request.
    // The delay is in frames, and its length in seconds follows the frame rate.
    if (unloadResourcesLater && ++unloadResourcesFrameCounter > kFramesBeforeLateRelease) {
        unloadResourcesLater = false;
        unloadResources = true;
    }
    if (std::exchange(unloadResources, false)) StartRoutine(ReleaseUnusedAssets());
}

Routine Game::ReleaseUnusedAssets() {
    co_await EndOfFrame{};
    Assets::ReleaseUnused();
}

}  // namespace gameplay
