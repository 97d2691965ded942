/*
 * Follows the game's state changes and checkpoints to charge lives, track record attempts and
 * report to analytics. GameStateChanged reads each transition from the current and previous state,
 * and the General methods pass on only plays in the arena modes. The checkpoint fields and the
 * count of lives since the last checkpoint link a start, its checkpoints and its finish or exit.
 * The play time timer is also created and controlled here, and its marks are logged with the lives
 * since the previous mark.
 */
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "gameplay/game.h"
#include "services/analytics/custom_analytics.h"

namespace economy {
namespace {

using gameplay::Game;
using gameplay::GameState;
using services::CustomAnalytics;

bool IsFreePlay() {
    return Game::currentGameMode == GameMode::NormalWildcard;
}

// Whether the play counts towards a level's record.
bool IsArenaPlay() {
    return Game::currentGameMode == GameMode::Normal || IsFreePlay();
}

}  // namespace

void Economy::SubscribeToGame() {
    // Init calls this on each return to the foreground. Removing first leaves one subscription; a
    // second would charge two lives for one start.
    Game::GameStateChangedEvent.Remove(this, &Economy::GameStateChanged);
    Game::GameStateChangedEvent.Add(this, &Economy::GameStateChanged);
    Game::CheckpointActivatedEvent.Remove(this, &Economy::CheckpointReached);
    Game::CheckpointActivatedEvent.Add(this, &Economy::CheckpointReached);
}

void Economy::GameStateChanged() {
    using enum GameState;
    const GameState state = Game::gameState;
    const GameState previous = Game::gameStatePrevious;

    if (state == LevelLoading) return ResetRecordAttemptData();
    // Starting and continuing both cost a life, but not in NormalWildcard mode. This comes before
    // the level lookup, so levels without a record charge too, and before LevelStarted, whose log
    // then includes this life.
    if (state == Playing && Game::currentGameMode == GameMode::Normal &&
        (previous == ReadyToStart || previous == ReadyToContinue))
        ConsumeLife();
    if (previous == SpawningForRestart && state == ReadyToStart) GeneralLevelRestarted();

    const int levelNumber = Game::currentLevelNumber;
    // The level methods below dereference GetLevelData without a check and rely on this one.
    if (!GetLevelData(levelNumber)) return;

    if (state == ReadyToStart) {
        GeneralLevelEntered(levelNumber);
    } else if (previous == ReadyToStart && state == Playing) {
        GeneralLevelStarted(levelNumber);
    } else if (previous == Playing && state == Finished) {
        GeneralLevelFinished(levelNumber);
    } else if (state == NoGame && (previous == Paused || previous == ReadyToContinue) && IsArenaPlay()) {
        FromPlayQuitToMenu(levelNumber);
    }
}

void Economy::CheckpointReached(int checkPointNumber) {
    if (checkPointNumber == -1) {
        Log::Info("WTF!!! REACHED CHECKPOINT -1:  lastCheckPoint={} currentCheckPoint={}", lastCheckPoint,
                  currentCheckPoint);
    }
    // Finished is let through because LevelFinished reports the finish as a checkpoint after the
    // state has changed.
    if (Game::gameState != GameState::Playing && Game::gameState != GameState::Finished) return;
    // Activating the same checkpoint again keeps the count of lives running.
    if (checkPointNumber == currentCheckPoint) return;

    // Moving from checkpoint 2 to 3 leaves 2 as the last and 3 as the current, and the log covers
    // the stretch between them.
    lastCheckPoint = std::exchange(currentCheckPoint, checkPointNumber);
    if (!IsFreePlay()) {
        CustomAnalytics::LogLivesSpentBetweenCheckpoints(Game::currentLevelNumber, lastCheckPoint,
                                                         currentCheckPoint, livesSpentPerCheckPoint);
    }
    livesSpentPerCheckPoint = 0;
}

void Economy::GeneralLevelEntered(int levelNumber) {
    if (IsArenaPlay()) LevelEntered(levelNumber);
}

void Economy::GeneralLevelStarted(int levelNumber) {
    if (IsArenaPlay()) LevelStarted(levelNumber);
}

void Economy::GeneralLevelFinished(int levelNumber) {
    if (IsArenaPlay()) LevelFinished(levelNumber);
}

void Economy::GeneralLevelRestarted() {
    if (IsArenaPlay()) LevelRestarted();
}

void Economy::LogFirstLevelEntry(int levelNumber) {
    // The exchange marks the level as visited and yields the old mark, so the first entry is
    // logged once per level.
    if (!std::exchange(GetLevelData(levelNumber)->visited, true))
        CustomAnalytics::LogFirstLevelPlay(levelNumber);
}

void Economy::LevelStarted(int levelNumber) {
    // Without this reset, a replay that met no checkpoint would still hold the finish checkpoint
    // of the previous run, and its own finish would be dropped as a repeat.
    lastCheckPoint = -1;
    currentCheckPoint = 0;
    IncreaseAttempts(levelNumber);
    CheckRecordAttemptStart(levelNumber);
    if (!IsFreePlay())
        CustomAnalytics::LogLivesSpentBetweenCheckpoints(levelNumber, 0, 0, livesSpentPerCheckPoint);
    levelStarted = true;
}

void Economy::CheckRecordAttemptStart(int levelNumber) {
    const LevelData& level = *GetLevelData(levelNumber);
    // IncreaseAttempts skips levels at full points, so a start counts either towards the next
    // point or towards a record attempt.
    if (!level.HasFullPoints()) return;
    if (!recordAttemptInProgress) {
        recordAttemptInProgress = true;
        // The time to beat is fixed at the attempt's first start; later starts only raise the
        // count.
        recordAttemptRecord = level.record;
        CustomAnalytics::LogRecordAttemptStarted(levelNumber, _lives, ++_recordAttemptsStarted);
    }
    ++recordAttemptCount;
}

void Economy::CheckRecordAttemptFinish(int levelNumber) {
    // With 30 seconds to beat, a finish in 31 leaves the attempt open. If the next start ends in
    // 29.5, the attempt is logged with a count of 2 and closed.
    if (!recordAttemptInProgress || Game::levelTime() >= recordAttemptRecord) return;
    CustomAnalytics::LogRecordAttemptAchieved(levelNumber, recordAttemptCount, ++_recordAttemptsAchieved);
    ResetRecordAttemptData();
}

void Economy::ResetRecordAttemptData() {
    recordAttemptInProgress = false;
    recordAttemptCount = 0;
    recordAttemptRecord = -1;
}

void Economy::FromPlayQuitToMenu(int levelNumber) {
    // The report needs levelStarted, so the flag is cleared only afterwards; a later exit then
    // logs nothing until another start.
    FromPlayQuitFromApp(levelNumber);
    levelStarted = false;
}

void Economy::FromPlayQuitFromApp(int levelNumber) {
    if (levelStarted && !IsFreePlay())
        CustomAnalytics::LogLivesSpentCheckpointToExit(levelNumber, currentCheckPoint,
                                                       livesSpentPerCheckPoint);
    // Leaving the app keeps levelStarted set, so the same play can report again; the reset keeps
    // these lives out of that report.
    livesSpentPerCheckPoint = 0;
}

int Economy::GetTotalPlayTime() {
    if (!instance) return 0;
    if (instance->playTimeTimer) return instance->playTimeTimer->GetTotalPlayTime();
    Log::Info("PlayTimeTimer NOT FOUND !!!");
    return 0;
}

void Economy::InitPlayTimeTimer() {
    Log::Info("init play timer");
    // A repeated Init stops here, since the running timer holds a newer total than totalPlayTime.
    if (playTimeTimer) return;
    playTimeTimer = object.Add<EconomyPlayTimeTimer>();
    playTimeTimer->Init(totalPlayTime);
    playTimeTimer->PlayTimeTriggerEvent.Add(this, &Economy::PlayTimeChanged);
    StartPlayTimeTimer();
}

void Economy::StartPlayTimeTimer() {
    if (playTimeTimer) playTimeTimer->StartTimer();
}

void Economy::PausePlayTimeTimer() {
    if (playTimeTimer) playTimeTimer->PauseTimer();
}

void Economy::PlayTimeChanged(std::string_view newPlayTimeString) {
    using std::chrono::days;
    // Both sides are midnights, so calendar days are counted: a first launch at 23:00 and a mark
    // at 01:00 the next day give 1.
    const days sinceFirstLaunch = round<days>(floor<days>(Calendar::UtcNow()) - dateOfFirstLaunch);
    CustomAnalytics::LogPlayTimeTrigger(newPlayTimeString, livesRewardedPerPlayTime, livesSpentPerPlayTime,
                                        _totalLivesRewarded, _totalLivesSpent, totalPoints(),
                                        static_cast<int>(sinceFirstLaunch.count()));
    livesRewardedPerPlayTime = 0;
    livesSpentPerPlayTime = 0;
}

}  // namespace economy
