/*
 * Gives the main game's events their names and parameters and passes them to the analytics
 * component, which drops them until it is ready. Starting or completing a level raises two events,
 * one with the level as a parameter and one with it in the name. Attribution events take another
 * path, straight to the platform's service.
 */
#include "services/analytics/game_analytics_controller.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {

using Map = BaseAnalytics::Map;

void GameAnalyticsController::LogLevelPlay(int levelNumber) {
    // Two digits at least: level 7 gives "checkpoint_07" and level 112 gives "checkpoint_112".
    LogEvent(fmt::format("checkpoint_{:02}", levelNumber));
}

void GameAnalyticsController::LogLevelStart(int level, std::int64_t current_gold) {
    _analytics->LogEvent("level_start", Map{{"level", level}, {"current_gold", current_gold}});
    // For level 12 this adds "level_start_12" to the "level_start" above, with no parameters and
    // no zero padding.
    LogEvent(fmt::format("level_start_{}", level));
}

void GameAnalyticsController::LogLevelComplete(int level, std::int64_t timeplayed) {
    _analytics->LogEvent("level_complete", Map{{"level", level}, {"timeplayed", timeplayed}});
    LogEvent(fmt::format("level_complete_{}", level));
}

// Unlike a start or a completion, a failure has no second event with the level in its name.
void GameAnalyticsController::LogLevelFail(int level, std::int64_t failcount) {
    _analytics->LogEvent("level_fail", Map{{"level", level}, {"failcount", failcount}});
}

void GameAnalyticsController::LogEarnCurrency(const std::string& name, std::int64_t value,
                                              const std::string& source) {
    _analytics->LogEvent("earn_virtual_currency",
                         Map{{"virtual_currency_name", name}, {"value", value}, {"source", source}});
}

void GameAnalyticsController::LogSpendCurrency(const std::string& name, std::int64_t value,
                                               const std::string& item_name) {
    _analytics->LogEvent("spend_virtual_currency",
                         Map{{"virtual_currency_name", name}, {"value", value}, {"item_name", item_name}});
}

void GameAnalyticsController::LogAppsflyer(std::string_view eventName,
                                           const platform::AttributionService::Values& values) {
    // Doesn't depend on the analytics component being ready. An exception from the service ends
    // here as a line in the log.
    try {
        platform::Services::Attribution().SendEvent(eventName, values);
    } catch (const std::exception& error) {
        HLog::LogError(error);
    }
}

}  // namespace services
