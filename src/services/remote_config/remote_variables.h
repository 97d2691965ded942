#pragma once

#include <string>

#include "platform/settings.h"

namespace services {

// The settings of the arena game's cross promotion and ad network. Nothing is fetched: each keeps its default
// until it is assigned.
class RemoteVariables {
public:
    static constexpr char default_crossPromoButtonLabel[] = "Find Out More";
    static constexpr int default_crossPromoThresholdLevel = 11;
    static constexpr char default_xiaomiAdsRewardedVideoPlacementId[] = "rewardedVideo";
    static constexpr char default_xiaomiAdsVideoPlacementId[] = "video";
    // These three differ between deployments.
    static std::string default_crossPromoURL() { return platform::Settings::Current().links.crossPromo; }
    static std::string default_crossPromoURL_android() {
        return platform::Settings::Current().links.crossPromoAndroid;
    }
    static std::string default_xiaomiAdsGameId() { return platform::Settings::Current().keys.adNetworkGame; }

    static void Init() {}
    static void UpdateValues() {}

    static std::string& crossPromoButtonLabel() { return Current().buttonLabel; }
    static std::string& crossPromoURL() { return Current().url; }
    static std::string& crossPromoURL_android() { return Current().androidUrl; }
    // The dialog waits until this level is finished.
    static int& crossPromoThresholdLevel() { return Current().thresholdLevel; }
    static std::string& xiaomiAdsGameId() { return Current().gameId; }
    static std::string& xiaomiAdsRewardedVideoPlacementId() { return Current().rewardedPlacement; }
    static std::string& xiaomiAdsVideoPlacementId() { return Current().videoPlacement; }

private:
    struct Values {
        std::string buttonLabel = default_crossPromoButtonLabel;
        std::string url = default_crossPromoURL();
        std::string androidUrl = default_crossPromoURL_android();
        int thresholdLevel = default_crossPromoThresholdLevel;
        std::string gameId = default_xiaomiAdsGameId();
        std::string rewardedPlacement = default_xiaomiAdsRewardedVideoPlacementId;
        std::string videoPlacement = default_xiaomiAdsVideoPlacementId;
    };

    // Made at first use, when the deployment settings have been read.
    static Values& Current() {
        static Values values;
        return values;
    }
};

}  // namespace services
