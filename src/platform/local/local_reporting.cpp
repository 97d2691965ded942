/*
 * Turns analytics, attribution events and non-fatal errors into journal entries, each labelled
 * with its service. The first two share the event journal, while errors go to the crash journal.
 */
#include "platform/local/local_reporting.h"

#include "engine/core/text.h"
#include "platform/journal.h"
#include "platform/local/identifiers.h"
#include "platform/services.h"

namespace platform {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    // The check touches the disk, so it runs on the worker; onChecked is called there too, not by
    // the caller.
    checker.Post([onChecked = std::move(onChecked)] {
        using enum DependencyStatus;
        onChecked(Services::EventJournal().IsWritable() ? Available : UnavailableStorage);
    });
}

void LocalAnalytics::LogEvent(std::string_view name, EventParameters parameters) {
    Services::EventJournal().Record({"analytics", std::string{name}, std::move(parameters)});
}

void LocalAnalytics::SetUsageReporting(bool enabled) {
    // The exchange reads and sets in one step, so two threads that pass the same value log one
    // change. Reporting starts off, so a first call with false records nothing.
    if (reportsUsage.exchange(enabled) == enabled) return;
    LogEvent(enabled ? "usage_reporting_on" : "usage_reporting_off", {});
}

std::string LocalAttribution::InstallId() {
    return Identifiers::Get().install;
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
    EventParameters parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    Services::EventJournal().Record({"attribution", std::string{name}, std::move(parameters)});
}

void LocalCrashReports::ReportNonFatal(const std::exception& error) {
    // typeid looks through the reference: a std::runtime_error is recorded under its own type, not
    // as std::exception.
    Services::CrashJournal().Record(
        {"crash_reports",
         "non_fatal",
         {{"type", engine::FullTypeName(typeid(error))}, {"message", error.what()}}});
}

}  // namespace platform
