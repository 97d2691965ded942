/*
 * Gives the main game one shared object for reporting progress, currency and attribution events.
 * It starts its analytics component in PostAwake and forwards to it from then on.
 */
#pragma once

#include "framework/singletons.h"
#include "services/analytics/firebase_analytics.h"

namespace services {

// Where the main game reports what the player does. Levels count from 1 here.
class GameAnalyticsController : public SingletonDontDestroyMono<GameAnalyticsController> {
public:
    static void Describe(Fields<GameAnalyticsController>& fields) {
        fields.Add("_analytics", &GameAnalyticsController::_analytics);
    }

    // For calls that have no forwarder here, such as LogAdRevenue. The reference is followed
    // without a check, so it must be set.
    FirebaseAnalytics& GetAnalytics() const { return *_analytics; }

    void LogEvent(std::string_view eventName) { _analytics->LogEvent(eventName); }
    void LogLevelPlay(int levelNumber);
    void LogLevelStart(int level, std::int64_t current_gold);
    void LogLevelComplete(int level, std::int64_t timeplayed);
    void LogLevelFail(int level, std::int64_t failcount);
    void LogEarnCurrency(const std::string& name, std::int64_t value, const std::string& source);
    void LogSpendCurrency(const std::string& name, std::int64_t value, const std::string& item_name);
    void LogAppsflyer(std::string_view eventName, const platform::AttributionService::Values& values);

private:
    // Until this has run and the service has answered, events passed to the component are dropped
    // with an error in the log.
    void PostAwake() override { _analytics->Init(); }

    // Must be set before PostAwake, which already calls through it.
    Ref<FirebaseAnalytics> _analytics;
};

}  // namespace services
