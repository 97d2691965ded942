/*
 * Implements BaseNetwork with scene objects, so AdNetworkManager can drive it like any other
 * network. The load methods are empty because the panels need no loading, and the banner methods
 * because the manager switches its own holders.
 */
#pragma once

#include "services/ads/network/base_network.h"

namespace engine {
class Button;
}

namespace services {

// A network of plain panels with close and skip buttons, to try the ad flows without any network.
class EditorAdNetwork : public BaseNetwork {
public:
    static void Describe(Fields<EditorAdNetwork>& fields);

    bool ShowInterstitial(InterstitialListeners listeners) override;
    void LoadInterstitial() override {}
    bool ShowReward(RewardListeners listeners) override;
    void LoadReward() override {}
    void ShowBanner(AdAnchor) override {}
    void HideBanner() override {}
    bool IsInterstitialReady() override { return false; }
    void LoadNative() override {}
    bool ShowNative(AdAnchor anchor) override;
    void HideNative() override;
    // Shares the bottom panel with ShowNative, so HideNative closes either one. The manager adds
    // the surrounding panel, the wait and the close button.
    bool ShowNativeFullScreen() override { return ShowNative(AdAnchor::Bottom); }
    bool IsNativeReady() override { return true; }

private:
    void Start() override;

    void CloseInterstitial();
    void CloseReward(bool isEarned);

    Ref<Object> panelInterstitial, panelReward;
    Ref<Button> buttonCloseInterstitial, buttonCloseReward, buttonSkipReward;
    Ref<Object> nativeTop, nativeBottom;
    Callback onCloseInterstitial;
    std::function<void(bool)> onCloseReward;
};

}  // namespace services
