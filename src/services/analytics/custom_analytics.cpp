/*
 * Turns numbers from play into short text parameters and raises them as events through the class's
 * sink. A count that has a table first goes through Bucketed, which rounds it to that table's
 * steps and caps it, and then through Padded, so that texts of equal width sort in numeric order.
 * Totals come from the caller or from Economy at the moment of the call. Rounding errors end in
 * GetRoundedValues and GetFloatRoundedValues, so an event still goes out, with an empty text in
 * that place.
 */
#include "services/analytics/custom_analytics.h"

#include <stdexcept>

#include "economy/economy.h"
#include "platform/settings.h"

namespace services {
namespace {

using economy::Economy;
using economy::FlagText;

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

// The sign doesn't count as a digit.
std::string Padded(int number, int digits) {
    // The width grows by one for a negative number, so -7 with 3 digits gives "-007" and 7 gives
    // "007". Longer numbers are not cut. A negative digit count is raised to 0, because fmt
    // rejects a negative width.
    return fmt::format("{:0{}}", number, std::max(digits, 0) + (number < 0));
}

// Steps are counted from 0 in the first bucket, and down from its threshold in each later one.
template <class Number>
Number Bucketed(Number value, CustomAnalytics::RoundingTable table) {
    // An empty table means no rounding, and has to be caught before back() is called on it.
    if (value == 0 || table.empty()) return value;
    // Caps the value, so 250 in a table that ends at 100 becomes 100. It also ensures that the
    // search below finds a bucket for whatever is left.
    if (value >= table.back().threshold) return static_cast<Number>(table.back().threshold);

    // Takes the first bucket whose threshold is not exceeded, so the table must be in ascending
    // order. The negated test also matches a NaN, which keeps the result from being end().
    const auto bucket = std::ranges::find_if(table, [&](auto& each) { return !(value > each.threshold); });
    if (value == bucket->threshold) return value;
    // Reached only by a value strictly inside the bucket: zero, a threshold and a capped value
    // have returned by now and need no step.
    if (bucket->step == 0) throw std::domain_error("a step of 0");
    // With {15, 1}, {50, 5}, {100, 25}, the value 63 falls in the last bucket, so the origin is
    // 100. (63 - 100) / 25 is -1.48, which rounds to -1 step, and the result is 100 - 25 = 75.
    const float origin = bucket == table.begin() ? 0 : bucket->threshold;
    const int steps = RoundToInt((value - origin) / bucket->step);
    // For an int the step is cut to a whole number, so a table for counts needs whole steps: 0.1
    // would become 0 and leave just the origin.
    return static_cast<Number>(origin) + steps * static_cast<Number>(bucket->step);
}

// With nothing spent, the ratio is set to 100 instead of dividing by zero. That lies above the
// table's last threshold of 4, so the text is "4.0", even if nothing was rewarded. Otherwise 3
// rewarded for 2 spent gives "1.5", and 13 for 5 gives 2.6, which rounds to "2.5".
std::string RatioText(int rewarded, int spent) {
    const float ratio = spent == 0 ? 100 : static_cast<float>(rewarded) / static_cast<float>(spent);
    return CustomAnalytics::GetFloatRoundedValues(ratio,
                                                  CustomAnalytics::roundingValues_LivesRewardedSpentRatio, 1);
}

}  // namespace

std::string CustomAnalytics::GetRoundedValues(int value, RoundingTable roundingValues, int stringLength) {
    try {
        return Padded(Bucketed(value, roundingValues), stringLength);
    } catch (const std::exception& error) {
        Log::Info("GetRoundedValues failed for '{}' : {}", value, error.what());
        return "";
    }
}

std::string CustomAnalytics::GetFloatRoundedValues(float value, RoundingTable roundingValues,
                                                   int decimalPoints) {
    // The rounding and the formatting are both inside the try, so a bad step or a bad precision
    // gives an empty text and doesn't reach the caller.
    try {
        return fmt::format("{:.{}f}", Bucketed(value, roundingValues), decimalPoints);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return "";
    }
}

std::string CustomAnalytics::LevelName(int levelNumber) {
    return "Level " + Padded(levelNumber, 3);
}

const std::string& CustomAnalytics::apiKey() {
    return platform::Settings::Current().keys.analytics;
}

// The level's name is the event's name here, so every level has an event of its own. The counts
// are Economy's running totals, so they depend on when this is called.
void CustomAnalytics::LogFirstLevelPlay(int levelNumber) {
    LogEvent(LevelName(levelNumber),
             {{"Lives Spent to Level",
               GetRoundedValues(Economy::totalLivesSpent(), roundingValues_LivesSpentToLevel, 6)},
              {"Lives Rewarded to Level",
               GetRoundedValues(Economy::totalLivesRewarded(), roundingValues_LivesRewardedToLevel, 6)},
              {"Wildcards Spent to Level",
               GetRoundedValues(Economy::totalWildcardsSpent(), roundingValues_WildcardsSpentToLevel, 6)},
              {"Wildcards Rewarded to Level", Padded(Economy::totalWildcardsRewarded(), 6)}});
}

// The three numbers share one text: 17 lives between checkpoints 3 and 4 round to 15 and give
// "03-04:015".
void CustomAnalytics::LogLivesSpentBetweenCheckpoints(int levelNumber, int fromCheckPointNumber,
                                                      int toCheckPointNumber, int livesSpent) {
    const std::string lives = GetRoundedValues(livesSpent, roundingValues_LivesSpentBetweenCheckpoints, 3);
    LogEvent(LevelName(levelNumber),
             {{"Lives Spent between Checkpoints", fmt::format("{}-{}:{}", Padded(fromCheckPointNumber, 2),
                                                              Padded(toCheckPointNumber, 2), lives)}});
}

void CustomAnalytics::LogLivesSpentCheckpointToExit(int levelNumber, int checkPointNumber, int livesSpent) {
    // Uses the same table as between checkpoints but four digits, so 17 lives after checkpoint 3
    // give "03:0015".
    const std::string lives = GetRoundedValues(livesSpent, roundingValues_LivesSpentBetweenCheckpoints, 4);
    LogEvent(LevelName(levelNumber),
             {{"Lives Spent - Checkpoint to Exit", Padded(checkPointNumber, 2) + ":" + lives}});
}

// Only the tries are rounded. 120 points after 33 tries give "120:0035".
void CustomAnalytics::LogPointsEarnedByAttempts(int levelNumber, int points, int numberOfTries) {
    const std::string tries = GetRoundedValues(numberOfTries, roundingValues_PointsEarnedByAttempts, 4);
    LogEvent(LevelName(levelNumber), {{"Points Earned by Attemps", fmt::format("{}:{}", points, tries)}});
}

// The time becomes whole seconds before it is put into a bucket: 307.6 turns into 308 and then, in
// steps of 10, into "0310". Times of 1800 seconds or more give "1800".
void CustomAnalytics::LogFinishTime(int levelNumber, float levelTimeInSeconds) {
    LogEvent(
        LevelName(levelNumber),
        {{"Finish Time", GetRoundedValues(RoundToInt(levelTimeInSeconds), roundingValues_FinishTime, 4)}});
}

// Reads Economy's present values. A caller that needs the values from before a change passes them
// to the other overload.
void CustomAnalytics::LogWildcardUse(int levelNumber) {
    LogWildcardUse(levelNumber, Economy::lives(), Economy::livesSpentPerWildcard());
}

void CustomAnalytics::LogWildcardUse(int levelNumber, int availableLives, int spentLives) {
    LogEvent("Wildcard Use",
             {{"Per level", LevelName(levelNumber)},
              {"By lives available", GetRoundedValues(availableLives, roundingValues_AdByLivesAvailable, 4)},
              {"By lives spent", GetRoundedValues(spentLives, roundingValues_WildcardUseByLivesSpent, 4)}});
}

// Started and achieved attempts share the event "Record", and the suffix in the values keeps them
// apart. 210 attempts give "200 - Started".
void CustomAnalytics::LogRecordAttemptStarted(int levelNumber, int livesAvailable, int attemptsStarted) {
    LogEvent("Record",
             {{"By Level", Padded(levelNumber, 3) + " - Started"},
              {"Started by Lives Available",
               GetRoundedValues(livesAvailable, roundingValues_AdByLivesAvailable, 4)},
              {"Count By Users",
               GetRoundedValues(attemptsStarted, roundingValues_recordAttempts, 3) + " - Started"}});
}

void CustomAnalytics::LogRecordAttemptAchieved(int levelNumber, int atemptsCount, int attemptsAchieved) {
    LogEvent("Record",
             {{"By Level", Padded(levelNumber, 3) + " - Achieved"},
              {"Achieved by Attempts", std::to_string(atemptsCount)},
              {"Count By Users",
               GetRoundedValues(attemptsAchieved, roundingValues_recordAttempts, 3) + " - Achieved"}});
}

void CustomAnalytics::LogPlayTimeTrigger(std::string_view playTimeFormatted, int livesRewardedPerPlayTime,
                                         int livesSpentPerPlayTime, int totalLivesRewarded,
                                         int totalLivesSpent, int points, int daysSinceFirstRun) {
    Parameters parameters{
        {"Lives - Rewarded / Spent Ratio", RatioText(livesRewardedPerPlayTime, livesSpentPerPlayTime)},
        {"Total Lives - Rewarded / Spent Ratio", RatioText(totalLivesRewarded, totalLivesSpent)},
        {"Total Lives Spent", GetRoundedValues(totalLivesSpent, roundingValues_TotalLives, 4)},
        {"Total Lives Rewarded", GetRoundedValues(totalLivesRewarded, roundingValues_TotalLives, 4)},
        {"Level Reached", Padded(Economy::GetHighestFinishedLevel(true), 3)},
        {"Points Earned", GetRoundedValues(points, roundingValues_PointsEarned, 3)},
        {"Actual Time Passed", GetRoundedValues(daysSinceFirstRun, roundingValues_ActualTimePassed, 3)},
    };
    // Puts the play time in front of every value, so each figure can be read against it. With a
    // play time of "10", a ratio of "1.5" becomes "10:1.5". A parameter added to the list above
    // gets the prefix too.
    for (auto& [name, value] : parameters) value = fmt::format("{}:{}", playTimeFormatted, value);
    LogEvent("Play Time", parameters);
}

void CustomAnalytics::LogRewardedFillRate(bool adAvaliable) {
    LogEvent("Rewarded fill rate", {{"Rewarded available", std::string{FlagText(adAvaliable)}}});
}

void CustomAnalytics::LogInterstitialFillRate(bool adAvaliable) {
    LogEvent("Interstitial fill rate", {{"Interstitial available", std::string{FlagText(adAvaliable)}}});
}

void CustomAnalytics::LogNotificationsEvent(std::string_view parameterName, std::string_view parameterValue) {
    LogEvent("Notifications", {{std::string{parameterName}, std::string{parameterValue}}});
}

void CustomAnalytics::LogUIEvent(std::string_view parameterName, std::string_view parameterValue) {
    LogEvent("UI", {{std::string{parameterName}, std::string{parameterValue}}});
}

void CustomAnalytics::Trace(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they are.
    if (kIsDebugBuild) Log::Info("{}", message);
}

}  // namespace services
