#pragma once

#include "framework/singletons.h"
#include "services/ads/network/base_network.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace services {

// The ads module's older, network-neutral layer: drives any BaseNetwork, and covers a missing interstitial
// with a full-screen native ad that the player can close after a wait.
class AdNetworkManager : public SingletonDontDestroyMono<AdNetworkManager> {
public:
    static void Describe(Fields<AdNetworkManager>& fields);

    BaseNetwork& GetNetwork() const { return *baseNetwork; }

    void ShowInterstitial(InterstitialListeners listeners);
    void ShowNativeFullscreen();
    void OnClickButtonCloseNativeFullscreen();
    void DoOnCloseFullScreenNative();
    void ShowReward(RewardListeners listeners) { baseNetwork->ShowReward(std::move(listeners)); }
    // After a rewarded ad that failed, an interstitial that grants the reward when it closes.
    void TryToSwitchToInterstititalWhenRewardFail(bool isSuccess, RewardListeners listeners);
    void ShowBanner(AdAnchor anchor);
    void HideBanner();

    void LoadInterstitial() { baseNetwork->LoadInterstitial(); }
    void LoadReward() { baseNetwork->LoadReward(); }
    void LoadNative() { baseNetwork->LoadNative(); }
    void ShowNative(AdAnchor anchor) { baseNetwork->ShowNative(anchor); }
    void HideNative() { baseNetwork->HideNative(); }

private:
    void PostStart() override;

    // For a sample's buttons: each flow, with a log line where it ends.
    void TryInterstitial();
    void TryReward();
    void ShowBannerTop() { ShowBanner(AdAnchor::Top); }
    void ShowBannerBottom() { ShowBanner(AdAnchor::Bottom); }

    void HideBannerHolders();

    Ref<Object> uiLoadingAds;  // not used
    Ref<BaseNetwork> baseNetwork;
    Ref<BaseNetwork> editorNetwork;                          // not used
    services::GameOrient GameOrient = GameOrient::Portrait;  // not used
    Ref<Object> panelFullScreenNative;
    Ref<Button> buttonCloseNativeFullscreen;
    Ref<Image> fullScreenNativeProgress;  // its fill shows the rest of the wait
    float timeWaitFullScreenNative = 5;   // seconds
    float timeWaitShowAds = 3;            // seconds, not read
    Ref<Object> bannerHolderTop, bannerHolderBottom;
    Callback onCloseFullScreenNative;
};

}  // namespace services
