#pragma once

#include <string>
#include <string_view>

namespace services {

struct AdViewInfo;

// Turns an attribution service's answer, on how the arena game came to be installed, into an event.
class TrackingManager {
public:
    static constexpr std::string_view AttributionEventName = "Attribution";
    static inline bool enableLogging = false;

    static const std::string& AppIdentifier();
    static void initTracking();
    static void Log(std::string_view message);

    // Takes the answer as JSON. A bad one becomes an event too.
    static void AttributionHandler(std::string_view attributionData);
    static void sendAttributionErrorEvent(const std::string& error);
    static void sendAttributionOrganicEvent();
    static void sendAttributionSuccessfullEvent(const std::string& attributionAction,
                                                const std::string& networkName,
                                                const std::string& campaignName,
                                                const std::string& creativeName);

    // The moments that a service would be told of. None is connected.
    static void sendAdView(const AdViewInfo& /*adViewInfo*/) {}
    static void sendLevelComplete(std::string_view /*name*/, int /*duration*/) {}
    static void sendTutorialComplete() {}
    static void sendRating() {}

private:
    static constexpr bool trackingInitiated = false;
};

}  // namespace services
