/*
 * Supplies the back ends that the accessors of Services hand out, and the two journals, each built
 * on first call by a function-local static that the language initialises once even if several
 * threads arrive together.
 */
#include "platform/services.h"

#include "engine/core/immortal.h"
#include "platform/journal.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/local_device.h"
#include "platform/local/local_online.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_reporting.h"

namespace platform {

// Callers get the table itself, not a copy, so assigning to a member swaps that back end for later
// calls. The assignment destroys the old back end, and references to it taken earlier then dangle.
Services::BackEnds& Services::Installed() {
    static engine::Immortal<BackEnds> backEnds{BackEnds{
        .analytics = std::make_unique<LocalAnalytics>(),
        .attribution = std::make_unique<LocalAttribution>(),
        .crashReports = std::make_unique<LocalCrashReports>(),
        .remoteConfig = std::make_unique<LocalRemoteConfig>(),
        .consent = std::make_unique<LocalConsent>(),
        .review = std::make_unique<LocalReview>(),
        .social = std::make_unique<LocalSocial>(),
        .device = std::make_unique<LocalDevice>(),
        .haptics = std::make_unique<LocalHaptics>(),
        .links = std::make_unique<LocalLinks>(),
        .adMediation = std::make_unique<LocalAdMediation>(),
        .appOpenAds = std::make_unique<LocalAppOpenAds>(),
    }};
    return *backEnds;
}

Journal& Services::CrashJournal() {
    static engine::Immortal<Journal> journal{"crashes"};
    return *journal;
}

Journal& Services::EventJournal() {
    static engine::Immortal<Journal> journal{"events"};
    return *journal;
}

}  // namespace platform
