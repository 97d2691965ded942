#pragma once

#include "framework/prelude.h"

namespace services {

// The game's account and units at the ad networks.
struct GameAdsConfig {
    static void Describe(Fields<GameAdsConfig>& fields);
    // What the deployment settings name takes the place of the file's values.
    static Asset<GameAdsConfig> Load(const std::string& path);

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    std::string AdmobOpenAppAdUnitId;
};

// What the two networks' components tell one another.
class AdStatic {
public:
    // Set while an interstitial or rewarded ad is up, so that returning from it opens no app-open ad.
    static inline bool IsDisableAppOpenAds = false;
};

}  // namespace services
