/*
 * Keeps each level's best time, points and starts per point, and derives the total points, the
 * highest finished level and the opened arenas. IncreaseAttempts counts a start; LevelFinished
 * turns the time into points, books them and compares the totals before and after to list new
 * arenas. That list waits until AddWildcardsForArenaUnlock empties it and pays. A record of 0
 * marks a level as not yet finished.
 */
#include "economy/economy.h"
#include "gameplay/game.h"
#include "services/analytics/custom_analytics.h"
#include "services/analytics/tracking_manager.h"

namespace economy {
namespace {

using services::CustomAnalytics;

// Moves the running count of starts from its entry to that of the points reached. Points that were skipped on
// the way took no start.
void CreditStarts(int levelNumber, LevelData::Attempts& attempts, int& runningCount, int points) {
    // Taken out first, so that the loop sees the old entry as not reached. With 4 starts running
    // in entry 2 and a finish at 3 points, entry 2 becomes 0 and entry 3 becomes 4.
    const int starts = std::exchange(runningCount, LevelData::kNotReached);
    for (int entry = 0; entry <= points; ++entry) {
        if (entry < points && attempts[entry] != LevelData::kNotReached) continue;
        attempts[entry] = entry == points ? starts : 0;
        CustomAnalytics::LogPointsEarnedByAttempts(levelNumber, entry, attempts[entry]);
    }
}

}  // namespace

LevelData* Economy::GetLevelData(int levelNumber) {
    // The pointer leads into userLevelData, so it must not be kept across a change of that
    // vector's size.
    if (!instance || levelNumber < 1 || levelNumber > std::ssize(instance->userLevelData)) return nullptr;
    return &instance->userLevelData[levelNumber - 1];
}

int Economy::totalPoints() {
    if (!instance) return 0;
    int total = instance->bonusStartPoints;
    for (const LevelData& level : instance->userLevelData) total += level.currentPoints;
    return total;
}

std::vector<float> Economy::GetPointTimesForLevel(int levelNumber) {
    if (instance) {
        std::vector<float> times = instance->currentSettings.GetTimesForLevel(levelNumber);
        if (!times.empty()) return times;
    }
    const std::span<const float> builtIn = EconomySettings::GetTimesForLevel(levelNumber);
    return {builtIn.begin(), builtIn.end()};
}

int Economy::GetNumberOfPointsForTime(int levelNumber, float timeInSeconds) {
    return instance ? GetNumberOfPointsForTimeI(levelNumber, timeInSeconds, instance->currentSettings) : -1;
}

int Economy::GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds,
                                       const EconomyVariableSettings& settings) {
    const std::vector<float> times = settings.GetTimesForLevel(levelNumber);
    // NaN needs its own check: it fails every comparison below and would come out as full points.
    if (timeInSeconds == 0 || std::isnan(timeInSeconds) || times.empty()) return -1;
    if (timeInSeconds > times.front()) return 0;
    if (timeInSeconds <= times.back()) return static_cast<int>(times.size());
    // The points are the number of limits met, and an equal time meets its limit. With limits 60,
    // 45 and 30, a time of 50 gives 1, 45 gives 2 and 30 gives 3.
    const auto firstMissed = std::ranges::find_if(times, [&](float limit) { return timeInSeconds > limit; });
    return static_cast<int>(firstMissed - times.begin());
}

void Economy::RefreshHighestFinishedLevel() {
    highestFinishedLevel = 0;
    for (int levelNumber = 1; levelNumber <= Globals::levelsCount; ++levelNumber) {
        const LevelData* level = GetLevelData(levelNumber);
        // Gaps don't matter: with only levels 1 and 4 finished, the result is 4.
        if (level && level->record > 0) highestFinishedLevel = levelNumber;
    }
}

int Economy::GetHighestFinishedLevel(bool refresh) {
    if (refresh) RefreshHighestFinishedLevel();
    return highestFinishedLevel;
}

void Economy::IncreaseAttempts(int levelNumber) {
    LevelData& level = *GetLevelData(levelNumber);
    if (level.HasFullPoints()) return;
    // Starts gather in the entry of the next point to earn: entry 0 before the first finish, entry
    // 3 for a level with 2 points. The return above keeps the index from going past full points.
    int& starts = level.attemptsPerPoint[level.record == 0 ? 0 : level.currentPoints + 1];
    starts = starts == LevelData::kNotReached ? 1 : starts + 1;
}

void Economy::LevelFinished(int levelNumber) {
    const float time = gameplay::Game::levelTime();
    CustomAnalytics::LogFinishTime(levelNumber, time);
    services::TrackingManager::sendLevelComplete(CustomAnalytics::LevelName(levelNumber), RoundToInt(time));
    // Logs the lives spent since the last checkpoint. CheckpointReached can return early, so the
    // count is also cleared below.
    CheckpointReached(kFinishCheckPoint);
    CheckRecordAttemptFinish(levelNumber);
    livesSpentPerCheckPoint = 0;

    const int points = GetNumberOfPointsForTimeI(levelNumber, time, currentSettings);
    // A time of 0 or a level without times leaves the record and points as they were.
    if (points == -1) return Log::Info("Could not get points for level {}", levelNumber);

    // Read before BookFinish, because totalPoints sums the live records that it changes.
    const int oldTotalPoints = totalPoints();
    BookFinish(levelNumber, time, points);
    NoteOpenedArenas(oldTotalPoints);
    levelStarted = false;
}

void Economy::BookFinish(int levelNumber, float time, int points) {
    LevelData& level = *GetLevelData(levelNumber);
    LevelData::Attempts& attempts = level.attemptsPerPoint;
    if (level.record == 0) {
        level.record = time;
        level.currentPoints = points;
        CreditStarts(levelNumber, attempts, attempts.front(), points);
        return;
    }
    if (time >= level.record) return;

    // The points are still those from before this finish, so the finish that first reaches full
    // points earns no lives; only a later, faster one does.
    if (level.HasFullPoints()) RewardLives(currentSettings.livesForRecord);
    level.record = time;
    // A better time without more points leaves the starts running towards the next point, and a
    // finish never lowers the points.
    if (points <= level.currentPoints) return;

    // The running count sits in the highest entry that has been reached, hence the search from the
    // back.
    const auto running = std::find_if(attempts.rbegin(), attempts.rend(),
                                      [](int starts) { return starts != LevelData::kNotReached; });
    if (running != attempts.rend()) CreditStarts(levelNumber, attempts, *running, points);
    level.currentPoints = points;
}

// Arenas that an earlier finish opened stay listed: their cards are only granted on the map, and the player
// may have replayed the level first.
void Economy::NoteOpenedArenas(int oldTotalPoints) {
    const int newTotalPoints = totalPoints();
    for (int arena = 1; arena <= Globals::arenaCount; ++arena) {
        const int needed = EconomySettings::GetUnlockPointsForArena(arena);
        // Going from 18 to 21 points lists arenas that need 19, 20 or 21; one that needs 18 was
        // already open.
        if (needed <= oldTotalPoints || needed > newTotalPoints) continue;
        Log::Info("need to add wildcards for arena {}", arena);
        arenasUnlockedAtLevelFinish.push_back(arena);
    }
}

int Economy::GetWildcardsForArenaUnlockI() const {
    return static_cast<int>(arenasUnlockedAtLevelFinish.size()) * EconomySettings::wildcardsForArenaUnlock;
}

void Economy::AddWildcardsForArenaUnlock() {
    if (instance) instance->AddWildcardsForArenaUnlockI();
}

void Economy::AddWildcardsForArenaUnlockI() {
    if (arenasUnlockedAtLevelFinish.empty()) return;
    Log::Info("adding wildcards for unlocking arenas :{}", arenasUnlockedAtLevelFinish.size());
    // Counted before the list is cleared, and cleared before the wildcards are added, so a
    // listener to that change finds nothing left to grant.
    const int count = GetWildcardsForArenaUnlockI();
    arenasUnlockedAtLevelFinish.clear();
    _totalWildcardsRewarded += count;
    AddWildcards(count);
}

}  // namespace economy
