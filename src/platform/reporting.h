#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A named value that goes with an event.
struct EventParameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

// Counts what players do. Any thread may call it.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableStorage };

    virtual ~AnalyticsService() = default;

    // `onChecked` runs on a worker thread, maybe after the caller is gone: it must own what it captures.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(std::string_view name, EventParameters parameters = {}) = 0;
    // The service's own reports of use, which need the player's consent. Off at first.
    virtual void SetUsageReporting(bool enabled) = 0;
};

// Ties what a player does to the way the game came to be installed.
class AttributionService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual std::string InstallId() = 0;
    // Any thread may send.
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
};

// Collects the exceptions that the game survived. Any thread may call it.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;

    virtual void ReportNonFatal(const std::exception& error) = 0;
};

}  // namespace platform
