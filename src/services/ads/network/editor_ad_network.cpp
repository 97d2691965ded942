/*
 * Plays each ad as a panel that the player closes by button. A show stores the listener and turns
 * the panel on; the button handlers wired in Start turn it off and run the listener once.
 */
#include "services/ads/network/editor_ad_network.h"

#include "engine/ui/button.h"

namespace services {

void EditorAdNetwork::Describe(Fields<EditorAdNetwork>& fields) {
    fields.Add("panelInterstitial", &EditorAdNetwork::panelInterstitial);
    fields.Add("panelReward", &EditorAdNetwork::panelReward);
    fields.Add("buttonCloseInterstitial", &EditorAdNetwork::buttonCloseInterstitial);
    fields.Add("buttonCloseReward", &EditorAdNetwork::buttonCloseReward);
    fields.Add("buttonSkipReward", &EditorAdNetwork::buttonSkipReward);
    fields.Add("nativeTop", &EditorAdNetwork::nativeTop);
    fields.Add("nativeBottom", &EditorAdNetwork::nativeBottom);
}

void EditorAdNetwork::Start() {
    buttonCloseInterstitial->onClick.Add(this, [this] { CloseInterstitial(); });
    buttonCloseReward->onClick.Add(this, [this] { CloseReward(true); });
    buttonSkipReward->onClick.Add(this, [this] { CloseReward(false); });
}

// Replies true each time, so AdNetworkManager's native fallback is not entered from its
// ShowInterstitial.
bool EditorAdNetwork::ShowInterstitial(InterstitialListeners listeners) {
    panelInterstitial->SetActive(true);
    onCloseInterstitial = std::move(listeners.OnClose);
    return true;
}

bool EditorAdNetwork::ShowReward(RewardListeners listeners) {
    panelReward->SetActive(true);
    onCloseReward = std::move(listeners.OnClose);
    return true;
}

// Leaves the other panel as it is; call HideNative first when changing the anchor.
bool EditorAdNetwork::ShowNative(AdAnchor anchor) {
    if (anchor == AdAnchor::Top) nativeTop->SetActive(true);
    if (anchor == AdAnchor::Bottom) nativeBottom->SetActive(true);
    return true;
}

void EditorAdNetwork::HideNative() {
    nativeTop->SetActive(false);
    nativeBottom->SetActive(false);
}

void EditorAdNetwork::CloseInterstitial() {
    panelInterstitial->SetActive(false);
    // Taken out before it runs, so a listener that opens the next interstitial can store a new one
    // without losing it.
    if (const Callback onClose = std::exchange(onCloseInterstitial, nullptr)) onClose();
}

// The close button passes true and the skip button false, so both outcomes of a rewarded ad can be
// tried.
void EditorAdNetwork::CloseReward(bool isEarned) {
    panelReward->SetActive(false);
    if (const auto onClose = std::exchange(onCloseReward, nullptr)) onClose(isEarned);
}

}  // namespace services
