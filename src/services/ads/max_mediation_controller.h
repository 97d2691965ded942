#pragma once

#include "platform/ads.h"
#include "services/ads/game_ads_config.h"

namespace services {

enum class TypeAdsMax { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

// Keeps the mediation network's ads loaded, shows those that are ready, and reports what becomes of them.
class MaxMediationController : public Component {
public:
    static void Describe(Fields<MaxMediationController>& fields);

    void Init();

    // A show does nothing, and tells nobody, when no ad is ready.
    bool IsLoadInterstitial() const;
    void ShowInterstitial(const std::string& placement = "");
    bool IsLoadRewardedAd() const;
    void ShowRewardedAd(Callback onRewarded);
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitialAd(const std::string& placeId);

    bool ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void ShowMREC();
    void HideMREC();
    void ToggleMRecVisibility();

private:
    using AdInfo = platform::AdInfo;
    using AdError = platform::AdError;

    void OnSdkInitialized();
    void RetryLater(int& attempt, void (MaxMediationController::*load)());
    static void LogRevenue(const AdInfo& adInfo, std::string format);

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(const AdInfo&);
    void OnInterstitialFailedEvent(const AdError& error);
    void OnInterstitialFailedToDisplayEvent(const AdError& error);
    void OnInterstitialDisplayedEvent(const AdInfo&);
    void OnInterstitialClickedEvent(const AdInfo&);
    void OnInterstitialDismissedEvent(const AdInfo&);
    void OnInterstitialRevenuePaidEvent(const AdInfo& info) { LogRevenue(info, "interstitial"); }

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardedAdLoadedEvent(const AdInfo&);
    void OnRewardedAdFailedEvent(const AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const AdError& error);
    void OnRewardedAdDisplayedEvent(const AdInfo&);
    void OnRewardedAdClickedEvent(const AdInfo&);
    void OnRewardedAdDismissedEvent(const AdInfo&);
    void OnRewardedAdReceivedRewardEvent(const AdInfo&);
    void OnRewardedAdRevenuePaidEvent(const AdInfo& info) { LogRevenue(info, "reward"); }

    // The game has no use for this format yet: it is loaded once, and its handlers aren't subscribed.
    void InitializeRewardedInterstitialAds() { LoadRewardedInterstitialAd(); }
    void LoadRewardedInterstitialAd();
    void OnRewardedInterstitialAdLoadedEvent(const AdInfo&) { rewardedInterstitialRetryAttempt = 0; }
    void OnRewardedInterstitialAdFailedEvent(const AdError&);
    void OnRewardedInterstitialAdFailedToDisplayEvent(const AdError&) { LoadRewardedInterstitialAd(); }
    void OnRewardedInterstitialAdDisplayedEvent(const AdInfo&) {
        Log::Info("Rewarded interstitial displayed");
    }
    void OnRewardedInterstitialAdClickedEvent(const AdInfo&) { Log::Info("Rewarded interstitial clicked"); }
    void OnRewardedInterstitialAdDismissedEvent(const AdInfo&) { LoadRewardedInterstitialAd(); }
    void OnRewardedInterstitialAdReceivedRewardEvent(const AdInfo& info) {
        OnRewardedAdReceivedRewardEvent(info);
    }

    void InitializeBannerAds();
    void OnBannerAdLoadFailedEvent(const AdError& error);
    void OnBannerAdRevenuePaidEvent(const AdInfo& info) { LogRevenue(info, "banner"); }
    void OnBannerClicked(const AdInfo&) {}

    void InitializeMRecAds();
    void OnMRecAdLoadFailedEvent(const AdError& error);
    void OnMRecAdRevenuePaidEvent(const AdInfo& info) { LogRevenue(info, "mrec"); }
    void OnMRecAdClicked(const AdInfo&) {}

    Asset<services::GameAdsConfig> GameAdsConfig;
    // Only the toggles keep these two.
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // Failed loads in a row.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    std::vector<TypeAdsMax> TypeAdsUse;  // the formats to start
    Callback OnRewarded;                 // of the rewarded ad shown last, until it has paid
};

}  // namespace services
