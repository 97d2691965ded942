/*
 * Reads an attribution answer and raises one "Attribution" event for it through CustomAnalytics:
 * an error, an organic install or a set of details. AttributionHandler makes that choice, and the
 * send methods build the parameters and add a line to the log.
 */
#include "services/analytics/tracking_manager.h"

#include "platform/settings.h"
#include "services/analytics/custom_analytics.h"

namespace services {
namespace {

constexpr char kParseError[] = "ParseError";

// None for text that doesn't parse and also for valid JSON of another kind, such as a list or a
// number.
std::optional<Json> ParseObject(std::string_view text) {
    try {
        const Json json = Json::Parse(text, "attribution");
        if (json.IsObject()) return json;
    } catch (const AssetError&) {
    }
    return std::nullopt;
}

// Takes the boolean and the exact text "false"; a 0 or "False" doesn't count.
bool IsFalse(const Json& value) {
    return value.IsBool() ? !value.Bool() : value.IsText() && value.Text() == "false";
}

// Keeps three cases apart in the event: a missing member gives "Not available", a null gives an
// empty text, and a value that isn't text gives "ParseError".
std::string Detail(const Json& source, std::string_view key) {
    const std::optional<Json> value = source.Find(key);
    if (!value) return "Not available";
    if (value->IsNull()) return "";
    return value->IsText() ? value->Text() : kParseError;
}

}  // namespace

const std::string& TrackingManager::AppIdentifier() {
    return platform::Settings::Current().keys.attributionApp;
}

void TrackingManager::initTracking() {
    if (!trackingInitiated) Log("Tracking Initialised!");
}

void TrackingManager::Log(std::string_view message) {
    // Two conditions apply: the flag here, which starts as false, and the debug build that Trace
    // asks for.
    if (enableLogging) CustomAnalytics::Trace(fmt::format("Tracking Manager >> {}", message));
}

void TrackingManager::AttributionHandler(std::string_view attributionData) {
    // The text "nil" counts as no answer, just like an empty one.
    if (attributionData.empty() || attributionData == "nil") return sendAttributionErrorEvent("NullData");
    Log(fmt::format("attributionData: {}", attributionData));
    const std::optional<Json> answer = ParseObject(attributionData);
    if (!answer) return sendAttributionErrorEvent(kParseError);

    const std::optional<Json> attribution = answer->Find("attribution");
    // Must come before the search for details, or an organic answer with further members would be
    // reported as an attributed install.
    if (attribution && IsFalse(*attribution)) return sendAttributionOrganicEvent();

    // The details lie inside that member, or beside it.
    const bool isNested = attribution && attribution->IsObject();
    // Without a nested object, a single member can't carry details next to "attribution". So
    // {"attribution": true} is an error, while {"attribution": true, "network": "A"} gives the
    // network "A" and "Not available" for the rest.
    if (!isNested && answer->Members().size() <= 1) return sendAttributionErrorEvent(kParseError);
    // Refers to one of the two locals above without a copy, so they must stay in place until the
    // details have been read.
    const Json& source = isNested ? *attribution : *answer;
    sendAttributionSuccessfullEvent(Detail(source, "attribution_action"), Detail(source, "network"),
                                    Detail(source, "campaign"), Detail(source, "creative"));
}

void TrackingManager::sendAttributionErrorEvent(const std::string& error) {
    CustomAnalytics::LogEventWithNameAndDictionary(AttributionEventName, {{"Error", error}});
    Log("Attribution error: " + error);
}

void TrackingManager::sendAttributionOrganicEvent() {
    // "IsOrganic" and "Error" are also in the event for an attributed install, so the two can be
    // compared; an error event has only "Error".
    CustomAnalytics::LogEventWithNameAndDictionary(AttributionEventName,
                                                   {{"IsOrganic", "true"}, {"Error", "None"}});
    Log("Attribution organic");
}

void TrackingManager::sendAttributionSuccessfullEvent(const std::string& attributionAction,
                                                      const std::string& networkName,
                                                      const std::string& campaignName,
                                                      const std::string& creativeName) {
    const CustomAnalytics::Parameters details{{"Network", networkName},   {"Campaign", campaignName},
                                              {"Creative", creativeName}, {"Action", attributionAction},
                                              {"IsOrganic", "false"},     {"Error", "None"}};
    CustomAnalytics::LogEventWithNameAndDictionary(AttributionEventName, details);
    Log(fmt::format("Attribution action: {} attribution network:{} campaign:{} creative: {}",
                    attributionAction, networkName, campaignName, creativeName));
}

}  // namespace services
