#pragma once

#include "platform/ads.h"
#include "services/ads/game_ads_config.h"

namespace services {

// Shows an ad just after start-up and on each return to the foreground, but never in the game's first run.
class AdmobOpenAds : public Component {
public:
    static void Describe(Fields<AdmobOpenAds>& fields);

    void Init();
    // A failed load isn't tried again, so it ends the ads of this run.
    void LoadAd();
    void ShowAdIfAvailable();
    bool IsAdAvailable() const;
    // False until a first run has started the component.
    static bool IsEnable();

private:
    static float GetElapsedTime(std::int64_t from);

    void OnSdkInitialized(const std::string& status);
    void OnAdLoaded(const platform::AppOpenAdService::LoadResult& result);
    void OnAppStateChanged(platform::AppOpenAdService::AppState state);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const platform::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const std::string& currency, std::int64_t value);

    Asset<services::GameAdsConfig> GameAdsConfig;
    int CappingTime = 20;  // seconds between two shows, at least
    int TimeOpenBeforeEnable = 1;

    std::shared_ptr<platform::AppOpenAd> ad;
    bool isShowingAd = false;
    // Time stamps: of the ad's load, of Init and of the last show.
    std::int64_t loadTime = 0;
    std::int64_t startTime = 0;
    std::int64_t lastTime = 0;
    bool isShowedFirstTime = false;  // the chance of a show at start-up has passed
    bool isDisable = false;
    bool isRemoteDisable = false;
};

}  // namespace services
