#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/device.h"
#include "platform/online.h"
#include "platform/reporting.h"

namespace platform {

class Journal;

// The way to every outside service. Unless a service says otherwise, it is called on the main thread and
// answers there, at the start of a later frame.
class Services {
public:
    struct BackEnds {
        std::unique_ptr<AnalyticsService> analytics;
        std::unique_ptr<AttributionService> attribution;
        std::unique_ptr<CrashReportService> crashReports;
        std::unique_ptr<RemoteConfigService> remoteConfig;
        std::unique_ptr<ConsentService> consent;
        std::unique_ptr<ReviewService> review;
        std::unique_ptr<SocialService> social;
        std::unique_ptr<DeviceService> device;
        std::unique_ptr<HapticsService> haptics;
        std::unique_ptr<LinkService> links;
        std::unique_ptr<AdMediationService> adMediation;
        std::unique_ptr<AppOpenAdService> appOpenAds;
    };

    static AnalyticsService& Analytics() { return *Installed().analytics; }
    static AttributionService& Attribution() { return *Installed().attribution; }
    static CrashReportService& CrashReports() { return *Installed().crashReports; }
    static RemoteConfigService& RemoteConfig() { return *Installed().remoteConfig; }
    static ConsentService& Consent() { return *Installed().consent; }
    static ReviewService& Review() { return *Installed().review; }
    static SocialService& Social() { return *Installed().social; }
    static DeviceService& Device() { return *Installed().device; }
    static HapticsService& Haptics() { return *Installed().haptics; }
    static LinkService& Links() { return *Installed().links; }
    static AdMediationService& AdMediation() { return *Installed().adMediation; }
    static AppOpenAdService& AppOpenAds() { return *Installed().appOpenAds; }

    // The local back ends, until a port or a test replaces one before the game starts.
    static BackEnds& Installed();

    // Where the local back ends record crash reports, and everything else.
    static Journal& CrashJournal();
    static Journal& EventJournal();
};

}  // namespace platform
