/*
 * Gates ad requests for the game and passes them on to MediationManager. Each ad call checks
 * IsDisableAds first: an interstitial or banner request then shows nothing, while a reward is
 * given at once. Interstitials are also spaced by a time stamp that each accepted request moves
 * forward. Attribution events and haptics go straight to the platform services.
 */
#include "services/ads/game_services_controller.h"

#include <climits>

#include "engine/core/application.h"
#include "framework/game_ultilities.h"
#include "framework/h_log.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/ads/mediation_manager.h"
#include "services/analytics/game_analytics_controller.h"

namespace services {

using gameplay::BrolvexRemoteConfig;

void GameServicesController::Describe(Fields<GameServicesController>& fields) {
    fields.Add("IsDisableAds", &GameServicesController::IsDisableAds);
    fields.Add("isLoadRewardCalled", &GameServicesController::isLoadRewardCalled);
    fields.Add("nextTimeShowInterstitial", &GameServicesController::nextTimeShowInterstitial);
}

// Only ever raises the flag, so a true set through the described field stays. MediationManager
// skips its Init calls under the same setting, and the flag keeps requests made here from reaching
// components that were not started.
void GameServicesController::PostAwake() {
    if (platform::Settings::Current().ads.off) IsDisableAds = true;
}

void GameServicesController::PostStart() {
    Log::SetEnabled(false);
    Application::targetFrameRate = 60;
}

void GameServicesController::ShowAdInterstitial(const Callback& onClose) {
    const std::int64_t now = GetCurrentTimeStamp();
    // With a next time of 130, a request at 100 has a wait of 30 and returns without running
    // onClose; one at 130 has a wait of 0 and passes.
    if (const std::int64_t wait = nextTimeShowInterstitial - now; wait > 0) {
        return HLog::Log(fmt::format("ShowAdInterstitial Wait: {}", wait));
    }
    LogAdStep("af_inters_logicgame", "inters_ad_logic");
    // With ads disabled the request still counts as accepted: the step is logged, onClose runs and
    // the next time moves on.
    if (!IsDisableAds) MediationManager::Instance()->ShowInter();
    if (onClose) onClose();
    // Counts from the stamp read at the start, not from when the ad closes.
    nextTimeShowInterstitial = now + BrolvexRemoteConfig::Current().wait_time_interstitial;
}

void GameServicesController::ShowReward(Entity* owner, Callback onClose) {
    const Callback reward = WhileAlive(owner, std::move(onClose));
    if (IsDisableAds) return reward();
    LogAdStep("af_rewarded_logicgame", "reward_ad_logic");
    MediationManager::Instance()->ShowReward(reward);
}

void GameServicesController::ShowReward(Entity* owner, std::function<void(bool)> onClose) {
    // The lambda takes no argument, so it can only match the Callback overload and this does not
    // call itself. The listener is told true or nothing; false is never passed.
    ShowReward(owner, [onClose = std::move(onClose)] {
        if (onClose) onClose(true);
    });
}

void GameServicesController::ShowBanner() {
    if (!IsDisableAds) MediationManager::Instance()->ShowBanner();
}

void GameServicesController::HideBanner() {
    if (!IsDisableAds) MediationManager::Instance()->HideBanner();
}

void GameServicesController::ShowNative(AdAnchor) {
    HideBanner();
    if (!IsDisableAds) MediationManager::Instance()->ShowMREC();
}

// Does not bring back the banner that ShowNative hid; a caller that wants it must call ShowBanner
// again.
void GameServicesController::HideNative() {
    if (!IsDisableAds) MediationManager::Instance()->HideMREC();
}

void GameServicesController::LogEventAF(std::string_view eventName,
                                        const platform::AttributionService::Values& values) {
    platform::Services::Attribution().SendEvent(eventName, values);
}

void GameServicesController::DoVibration(platform::HapticPreset type) {
    if (BrolvexRemoteConfig::Current().is_enable_vibration) platform::Services::Haptics().Play(type);
}

std::int64_t GameServicesController::GetCurrentTimeStamp() const {
    return GameUltilities::Instance().GetCurrentTimeStamp();
}

void LogAdStep(const std::string& attributionEvent, std::string_view analyticsEvent) {
    platform::Services::Attribution().SendEvent(attributionEvent, {{attributionEvent, attributionEvent}});
    GameAnalyticsController::Instance()->LogEvent(analyticsEvent);
}

}  // namespace services
