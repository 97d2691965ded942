/*
 * Checks that the analytics service is ready, writes each event to the log and hands it to the
 * service. Init starts the check, whose answer sets a shared flag, and the LogEvent overloads drop
 * their event while that flag is false. What gets through ends in Send, which keeps the service's
 * exceptions from the game. LogAdRevenue goes to Send directly, without looking at the flag.
 */
#include "services/analytics/firebase_analytics.h"

#include "framework/h_log.h"
#include "platform/services.h"

namespace services {
namespace {

using platform::Services;
using Status = platform::AnalyticsService::DependencyStatus;

void Send(std::string_view name, platform::EventParameters parameters = {}) {
    try {
        Services::Analytics().LogEvent(name, std::move(parameters));
    } catch (const std::exception& error) {
        HLog::LogError(error);
    }
}

// None for what is neither a number nor a text.
std::optional<std::string> TextOf(const BaseAnalytics::Value& value) {
    // get_if gives null for any other alternative, so a boolean and an empty value both fall
    // through to the end.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return fmt::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::to_string(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

}  // namespace

void FirebaseAnalytics::Init() {
    HLog::Log("Init firebase analytics!");
    // The callback captures a copy of the shared pointer and not this, so the flag it writes to
    // outlives the component. Any status but Available leaves the flag as it was.
    Services::Analytics().CheckDependencies([isInited = isInited](Status status) {
        if (status == Status::Available) {
            *isInited = true;
        } else {
            HLog::LogError(fmt::format("Could not resolve all Firebase dependencies: {0}", EnumName(status)));
        }
    });
}

bool FirebaseAnalytics::CheckInited() const {
    if (*isInited) return true;
    HLog::LogError("Firebase is not inited!");
    return false;
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    if (!CheckInited()) return;
    HLog::Log(fmt::format("Log Event: {}", name));
    Send(name);
}

void FirebaseAnalytics::LogValue(std::string_view name,
                                 const decltype(platform::EventParameter::value)& value) {
    if (!CheckInited()) return;
    // The number or text keeps its own type on the way to the service, under the fixed key
    // "EventValue"; only the log line turns it into text.
    std::visit([&](const auto& held) { HLog::Log(fmt::format("Log Event: {} - {}", name, held)); }, value);
    Send(name, {{"EventValue", value}});
}

void FirebaseAnalytics::LogEvent(std::string_view name, const Map& values) {
    if (!CheckInited()) return;
    std::string trace = "Log events:\n";
    platform::EventParameters parameters;
    for (const auto& [key, value] : values) {
        // Has to come before TextOf, which gives none for an empty value as well: the entry would
        // then be skipped and the rest sent.
        if (std::holds_alternative<std::monostate>(value)) return HLog::LogError(key + " has no value");
        const std::optional<std::string> text = TextOf(value);
        // With a level of 3 and a boolean, only the level is sent, as "3".
        if (!text) continue;
        parameters.push_back({key, *text});
        trace += fmt::format("{}: {}\n", key, *text);
    }
    HLog::Log(trace);
    Send(name, std::move(parameters));
}

void FirebaseAnalytics::LogAdRevenue(const ImpressionData& impression) {
    const platform::EventParameters parameters{
        {"ad_platform", "AppLovin"},
        {"ad_source", impression.NetworkName},
        {"ad_unit_name", impression.AdUnitIdentifier},
        {"ad_format", impression.AdFormat},
        {"value", impression.Revenue},
        {"currency", "USD"},
    };
    // The same details go out under two event names. Each call copies the parameters, so the first
    // can't empty them for the second.
    Send("ad_impression_custom", parameters);
    Send("ad_impression", parameters);
}

}  // namespace services
