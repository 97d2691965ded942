#pragma once

#include "framework/prelude.h"
#include "services/ads/ad_anchor.h"

namespace services {

enum class GameOrient { Portrait, Landscape };

// What runs when an interstitial closes.
struct InterstitialListeners {
    Callback OnClose;
};

// What runs when a rewarded ad closes: true when the reward was earned.
struct RewardListeners {
    std::function<void(bool)> OnClose;
};

// An ad network, as the network-neutral ad manager drives it.
class BaseNetwork : public Component {
public:
    // True when one is being shown.
    virtual bool ShowInterstitial(InterstitialListeners listeners) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool ShowReward(RewardListeners listeners) = 0;
    virtual void LoadReward() = 0;
    virtual void ShowBanner(AdAnchor anchor) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadNative() = 0;
    virtual bool ShowNative(AdAnchor anchor) = 0;
    virtual void HideNative() = 0;
    virtual bool ShowNativeFullScreen() = 0;
    virtual bool IsNativeReady() = 0;
};

}  // namespace services
