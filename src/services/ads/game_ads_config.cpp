/*
 * Reads the ad account and unit ids from a JSON file and lets non-empty deployment settings
 * override them, with one table driving both the field descriptions and the overrides.
 */
#include "services/ads/game_ads_config.h"

#include "platform/settings.h"

namespace services {
namespace {

using Deployed = platform::Settings::Ads;

struct Entry {
    std::string_view name;
    std::string GameAdsConfig::*field;
    std::string Deployed::*setting;
};

// A new id needs a row here; without one it is neither described as a field nor overridden.
constexpr Entry kEntries[] = {
    {"SdkKey", &GameAdsConfig::SdkKey, &Deployed::sdkKey},
    {"InterstitialAdUnitId", &GameAdsConfig::InterstitialAdUnitId, &Deployed::interstitialUnit},
    {"RewardedAdUnitId", &GameAdsConfig::RewardedAdUnitId, &Deployed::rewardedUnit},
    {"RewardedInterstitialAdUnitId", &GameAdsConfig::RewardedInterstitialAdUnitId,
     &Deployed::rewardedInterstitialUnit},
    {"BannerAdUnitId", &GameAdsConfig::BannerAdUnitId, &Deployed::bannerUnit},
    {"MRecAdUnitId", &GameAdsConfig::MRecAdUnitId, &Deployed::rectangleUnit},
    {"AdmobOpenAppAdUnitId", &GameAdsConfig::AdmobOpenAppAdUnitId, &Deployed::appOpenUnit},
};

}  // namespace

void GameAdsConfig::Describe(Fields<GameAdsConfig>& fields) {
    for (const Entry& entry : kEntries) fields.Add(entry.name, entry.field);
}

Asset<GameAdsConfig> GameAdsConfig::Load(const std::string& path) {
    auto config = ReadAs<GameAdsConfig>(AssetFiles::ReadJson(path + ".json"));
    for (const Entry& entry : kEntries) {
        // Read at load time, so Settings::Load has to run first; a later change doesn't reach a
        // config already loaded. An empty bannerUnit, say, leaves the file's BannerAdUnitId.
        const std::string& deployed = platform::Settings::Current().ads.*entry.setting;
        if (!deployed.empty()) config.*entry.field = deployed;
    }
    return std::make_shared<GameAdsConfig>(std::move(config));
}

}  // namespace services
