#pragma once

#include <atomic>

#include "engine/core/worker.h"
#include "platform/reporting.h"

namespace platform {

// Analytics that go to the event journal, and so depend on a data folder that can be written.
class LocalAnalytics : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(std::string_view name, EventParameters parameters) override;
    void SetUsageReporting(bool enabled) override;

private:
    std::atomic<bool> reportsUsage = false;
    engine::Worker checker;
};

// Attribution events that go to the event journal.
class LocalAttribution : public AttributionService {
public:
    std::string InstallId() override;
    void SendEvent(std::string_view name, const Values& values) override;
};

// Reports that go to the crash journal.
class LocalCrashReports : public CrashReportService {
public:
    void ReportNonFatal(const std::exception& error) override;
};

}  // namespace platform
