#pragma once

#include "platform/reporting.h"
#include "services/analytics/base_analytics.h"

namespace services {

// Passes events to the analytics service once that is ready. Earlier ones are lost, and no error reaches a
// caller.
class FirebaseAnalytics : public BaseAnalytics {
public:
    void Init() override;
    bool CheckInited() const;

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::int64_t value) override { LogValue(name, value); }
    void LogEvent(std::string_view name, double value) override { LogValue(name, value); }
    void LogEvent(std::string_view name, const std::string& value) override { LogValue(name, value); }
    // Numbers are sent as text and booleans left out. An empty value loses the event.
    void LogEvent(std::string_view name, const Map& values) override;
    // Ready or not.
    void LogAdRevenue(const ImpressionData& impression);

private:
    void LogValue(std::string_view name, const decltype(platform::EventParameter::value)& value);

    // Shared with the service's worker thread, which may answer after this component is gone.
    const std::shared_ptr<std::atomic<bool>> isInited = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace services
