#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace services {

// Describes the arena game's moments as named events. Counts are put into buckets, so that a service would
// see few distinct values; none is connected, and no event leaves the device.
class CustomAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Values below the threshold go to the nearest step; the last threshold is also the highest value.
    struct Bucket {
        float threshold;
        float step;
    };
    using RoundingTable = std::span<const Bucket>;

    static constexpr Bucket roundingValues_LivesSpentBetweenCheckpoints[] = {{15, 1}, {50, 5}, {100, 25}};
    static constexpr Bucket roundingValues_PointsEarnedByAttempts[] = {{30, 1}, {100, 5}, {1000, 25}};
    static constexpr Bucket roundingValues_LivesSpentToLevel[] = {
        {50, 1}, {500, 5}, {5000, 50}, {50000, 250}, {100000, 1000}};
    static constexpr Bucket roundingValues_LivesRewardedToLevel[] = {{500, 5}, {10000, 50}, {100000, 500}};
    static constexpr Bucket roundingValues_WildcardsSpentToLevel[] = {{100, 1}, {1000, 5}, {10000, 50}};
    static constexpr Bucket roundingValues_TotalLives[] = {{100, 10}, {500, 50}, {2500, 250}};
    static constexpr Bucket roundingValues_LivesRewardedSpentRatio[] = {{2, 0.1f}, {4, 0.5f}};
    static constexpr Bucket roundingValues_PointsEarned[] = {{30, 5}, {120, 10}, {300, 20}};
    static constexpr Bucket roundingValues_ActualTimePassed[] = {{10, 1}, {40, 5}, {120, 10}};
    static constexpr Bucket roundingValues_recordAttempts[] = {{150, 1}, {1000, 25}};
    static constexpr Bucket roundingValues_AdByLivesAvailable[] = {{100, 1}, {10000, 25}};
    static constexpr Bucket roundingValues_WildcardsByWildcardsAvailable[] = {{100, 1}, {1000, 3}};
    static constexpr Bucket roundingValues_WildcardUseByLivesSpent[] = {{200, 1}, {3000, 10}};
    static constexpr Bucket roundingValues_FinishTime[] = {{300, 1}, {1800, 10}};

    // The value's bucket, with at least that many digits or with that many decimals. Empty, with a line in
    // the log, for a step of 0.
    static std::string GetRoundedValues(int value, RoundingTable roundingValues, int stringLength);
    static std::string GetFloatRoundedValues(float value, RoundingTable roundingValues, int decimalPoints);
    // "Level 007".
    static std::string LevelName(int levelNumber);

    static const std::string& apiKey();
    static void Init() {}

    static void LogFirstLevelPlay(int levelNumber);
    static void LogLivesSpentBetweenCheckpoints(int levelNumber, int fromCheckPointNumber,
                                                int toCheckPointNumber, int livesSpent);
    static void LogLivesSpentCheckpointToExit(int levelNumber, int checkPointNumber, int livesSpent);
    static void LogPointsEarnedByAttempts(int levelNumber, int points, int numberOfTries);
    static void LogFinishTime(int levelNumber, float levelTimeInSeconds);
    static void LogWildcardUse(int levelNumber);
    static void LogWildcardUse(int levelNumber, int availableLives, int spentLives);
    static void LogRecordAttemptStarted(int levelNumber, int livesAvailable, int attemptsStarted);
    static void LogRecordAttemptAchieved(int levelNumber, int atemptsCount, int attemptsAchieved);
    static void LogPlayTimeTrigger(std::string_view playTimeFormatted, int livesRewardedPerPlayTime,
                                   int livesSpentPerPlayTime, int totalLivesRewarded, int totalLivesSpent,
                                   int points, int daysSinceFirstRun);

    static void LogRewardedFillRate(bool adAvaliable);
    static void LogInterstitialFillRate(bool adAvaliable);
    static void LogRewardedAdView() { Trace("Rewarded ad view"); }
    static void LogInterstitialAdView() { Trace("Interstitial ad view"); }

    static void LogNotificationsEvent(std::string_view parameterName, std::string_view parameterValue);
    // The parameter's name is the screen or category, and its value the action.
    static void LogUIEvent(std::string_view parameterName, std::string_view parameterValue);

    static void LogEventWithNameAndDictionary(std::string_view eventName, const Parameters& dict) {
        LogEvent(eventName, dict);
    }
    static void StartTimedEvent(std::string_view /*eventName*/, const Parameters& /*dict*/) {}
    static void EndTimedEvent(std::string_view /*eventName*/, const Parameters& /*dict*/) {}

    // A line in the log, in debug builds only.
    static void Trace(std::string_view message);

    // Where every event ends. Nothing in the game listens; a service would, and the tests do.
    static inline Event<std::string_view, const Parameters&> sink;

private:
    static void LogEvent(std::string_view eventName, const Parameters& dict) { sink(eventName, dict); }
};

}  // namespace services
