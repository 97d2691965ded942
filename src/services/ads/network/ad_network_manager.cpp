/*
 * Passes ad requests to a BaseNetwork and adds a full-screen native ad as the fallback for
 * interstitials. The fallback keeps its close callback in onCloseFullScreenNative, shows a panel
 * whose close button appears only after a timed wait, and runs the callback once when the player
 * closes it. A failed rewarded ad can be led into the same path. Banner holders are switched
 * together with the network's banner.
 */
#include "services/ads/network/ad_network_manager.h"

#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/ads/network/util.h"

namespace services {

void AdNetworkManager::Describe(Fields<AdNetworkManager>& fields) {
    fields.Add("uiLoadingAds", &AdNetworkManager::uiLoadingAds);
    fields.Add("baseNetwork", &AdNetworkManager::baseNetwork);
    fields.Add("editorNetwork", &AdNetworkManager::editorNetwork);
    fields.Add("GameOrient", &AdNetworkManager::GameOrient);
    fields.Add("panelFullScreenNative", &AdNetworkManager::panelFullScreenNative);
    fields.Add("buttonCloseNativeFullscreen", &AdNetworkManager::buttonCloseNativeFullscreen);
    fields.Add("fullScreenNativeProgress", &AdNetworkManager::fullScreenNativeProgress);
    fields.Add("timeWaitFullScreenNative", &AdNetworkManager::timeWaitFullScreenNative);
    fields.Add("timeWaitShowAds", &AdNetworkManager::timeWaitShowAds);
    fields.Add("bannerHolderTop", &AdNetworkManager::bannerHolderTop);
    fields.Add("bannerHolderBottom", &AdNetworkManager::bannerHolderBottom);
    fields.Handler("TryInterstitial", &AdNetworkManager::TryInterstitial);
    fields.Handler("TryReward", &AdNetworkManager::TryReward);
    fields.Handler("ShowNativeFullscreen", &AdNetworkManager::ShowNativeFullscreen);
    fields.Handler("ShowBannerTop", &AdNetworkManager::ShowBannerTop);
    fields.Handler("ShowBannerBottom", &AdNetworkManager::ShowBannerBottom);
    fields.Handler("HideBanner", &AdNetworkManager::HideBanner);
    fields.Handler("HideNative", &AdNetworkManager::HideNative);
}

void AdNetworkManager::PostStart() {
    buttonCloseNativeFullscreen->onClick.Add(this, [this] { OnClickButtonCloseNativeFullscreen(); });
}

void AdNetworkManager::ShowInterstitial(InterstitialListeners listeners) {
    // Passes a copy, since the listener is needed again below if the network declines. A network
    // that returns false must not run OnClose itself, or it would run twice.
    if (baseNetwork->ShowInterstitial(listeners)) return;
    // Set before ShowNativeFullscreen, which may run it at once. The wrapper allows for an empty
    // OnClose.
    onCloseFullScreenNative = [onClose = std::move(listeners.OnClose)] {
        if (onClose) onClose();
    };
    ShowNativeFullscreen();
}

void AdNetworkManager::TryInterstitial() {
    ShowInterstitial({.OnClose = [] { Log::Info("The interstitial closed"); }});
}

void AdNetworkManager::TryReward() {
    ShowReward({.OnClose = [](bool isEarned) { Log::Info("The rewarded ad closed, earned: {}", isEarned); }});
}

void AdNetworkManager::ShowNativeFullscreen() {
    Util::Log("ShowNativeFullscreen");
    if (!baseNetwork->IsNativeReady()) {
        Util::Log("Native full screen is not ready!");
        // With nothing to show, this counts as closed at once, so a caller waiting for the
        // callback goes on.
        DoOnCloseFullScreenNative();
        return;
    }
    HideBanner();
    // Must come before the full-screen show: a network may use the same object for both, as
    // EditorAdNetwork does with its bottom panel, and hiding afterwards would remove the new ad.
    baseNetwork->HideNative();
    baseNetwork->ShowNativeFullScreen();
    panelFullScreenNative->SetActive(true);
    // The fill image's parent is the whole progress display, so hiding it takes away the frame as
    // well as the fill.
    const Ref<Object> progress = fullScreenNativeProgress->object.Parent();
    progress->SetActive(true);
    buttonCloseNativeFullscreen->object.SetActive(false);
    fullScreenNativeProgress->fillAmount = 1;
    // Drains the fill evenly from 1 to 0: with a wait of 5 seconds it stands at 0.6 after 2.
    // Unscaled time lets the wait run out even when the game's time scale is 0; otherwise the
    // close button would never appear.
    Animate(this)
        .Field(*fullScreenNativeProgress, &Image::fillAmount, 0, timeWaitFullScreenNative)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([this, progress] {
            buttonCloseNativeFullscreen->object.SetActive(true);
            if (progress) progress->SetActive(false);
        });
}

// Clears the screen before the callback runs, so that an ad opened by the callback isn't hidden
// again here.
void AdNetworkManager::OnClickButtonCloseNativeFullscreen() {
    panelFullScreenNative->SetActive(false);
    baseNetwork->HideNative();
    DoOnCloseFullScreenNative();
}

void AdNetworkManager::DoOnCloseFullScreenNative() {
    // Emptied before the call, so a callback that starts another full-screen ad can store its own,
    // and a second close runs nothing.
    if (const Callback onClose = std::exchange(onCloseFullScreenNative, nullptr)) onClose();
}

// On success it returns without calling OnClose, which stays the caller's job. Otherwise OnClose
// gets true when the interstitial or its native fallback closes, and also when neither could be
// shown.
void AdNetworkManager::TryToSwitchToInterstititalWhenRewardFail(bool isSuccess, RewardListeners listeners) {
    if (isSuccess) return;
    ShowInterstitial({.OnClose = [onClose = std::move(listeners.OnClose)] {
        if (onClose) onClose(true);
    }});
}

void AdNetworkManager::ShowBanner(AdAnchor anchor) {
    // Both go off first, so that a change of anchor never leaves two holders on.
    HideBannerHolders();
    if (anchor == AdAnchor::Top) bannerHolderTop->SetActive(true);
    if (anchor == AdAnchor::Bottom) bannerHolderBottom->SetActive(true);
    baseNetwork->ShowBanner(anchor);
}

void AdNetworkManager::HideBanner() {
    baseNetwork->HideBanner();
    HideBannerHolders();
}

void AdNetworkManager::HideBannerHolders() {
    bannerHolderTop->SetActive(false);
    bannerHolderBottom->SetActive(false);
}

}  // namespace services
