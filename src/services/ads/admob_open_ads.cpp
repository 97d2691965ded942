/*
 * Keeps one app-open ad loaded and shows it at start-up or when the game returns to the
 * foreground. Init starts the first load; OnAdLoaded stores the ad and tries the start-up show,
 * and OnAppStateChanged tries the later ones. Both go through ShowAdIfAvailable, which checks the
 * disable flags, the capping time and the ad's age. Once an ad is dismissed or fails to present,
 * it is dropped and the next load begins.
 */
#include "services/ads/admob_open_ads.h"

#include "engine/storage/preferences.h"
#include "framework/game_ultilities.h"
#include "framework/h_log.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "platform/services.h"
#include "services/ads/on_main_thread.h"

namespace services {
namespace {

using gameplay::BrolvexRemoteConfig;
using platform::AppOpenAdService;
using platform::Services;

constexpr std::string_view kEnabledKey = "enable_open_ad";
constexpr float kAdLifetime = 3600;  // seconds
constexpr float kStartUpWindow = 5;  // seconds

std::int64_t Now() {
    return GameUltilities::Instance().GetCurrentTimeStamp();
}

}  // namespace

void AdmobOpenAds::Describe(Fields<AdmobOpenAds>& fields) {
    fields.Add("GameAdsConfig", &AdmobOpenAds::GameAdsConfig);
    fields.Add("CappingTime", &AdmobOpenAds::CappingTime);
    fields.Add("TimeOpenBeforeEnable", &AdmobOpenAds::TimeOpenBeforeEnable);
}

// Call it once, with GameAdsConfig set: a second call would add another appStateChanged handler,
// and LoadAd reads the unit id through the config.
void AdmobOpenAds::Init() {
    Services::AppOpenAds().Initialize(OnMainThread(this, &AdmobOpenAds::OnSdkInitialized));
    isRemoteDisable = BrolvexRemoteConfig::Current().is_disable_open_app_ad;
    lastTime = 0;
    startTime = Now();
    LoadAd();
    // The first run stores the flag and blocks its own shows; the next run finds 1 and leaves
    // isDisable false.
    if (!IsEnable()) {
        Preferences::SetInt(kEnabledKey, 1);
        isDisable = true;
        HLog::Log("Open Ads will show on next open time");
    }
    Services::AppOpenAds().appStateChanged.Add(OnMainThread(this, &AdmobOpenAds::OnAppStateChanged));
}

void AdmobOpenAds::LoadAd() {
    if (IsAdAvailable()) return;
    Services::AppOpenAds().Load(GameAdsConfig->AdmobOpenAppAdUnitId,
                                OnMainThread(this, &AdmobOpenAds::OnAdLoaded));
}

void AdmobOpenAds::ShowAdIfAvailable() {
    if (isDisable || isRemoteDisable) return;
    // With the default of 20, a show at 100 makes a call at 112 wait 8 more seconds; at 120 the
    // wait is 0 and the call goes on.
    if (const float wait = CappingTime - GetElapsedTime(lastTime); wait > 0) {
        return HLog::Log(fmt::format("Show open ads must wait : {}", wait));
    }
    if (!IsAdAvailable() || isShowingAd) return HLog::Log("Open Ads is showing or un available");

    ad->dismissed.Add(OnMainThread(this, &AdmobOpenAds::HandleAdDidDismissFullScreenContent));
    ad->failedToPresent.Add(OnMainThread(this, &AdmobOpenAds::HandleAdFailedToPresentFullScreenContent));
    ad->presented.Add(OnMainThread(this, &AdmobOpenAds::HandleAdDidPresentFullScreenContent));
    ad->impressionRecorded.Add(OnMainThread(this, &AdmobOpenAds::HandleAdDidRecordImpression));
    ad->paid.Add(OnMainThread(this, &AdmobOpenAds::HandlePaidEvent));
    // Stamped before Show because isShowingAd turns true only once the ad is presented; until then
    // the capping time holds back a second call.
    lastTime = Now();
    ad->Show();
}

bool AdmobOpenAds::IsAdAvailable() const {
    return ad && GetElapsedTime(loadTime) < kAdLifetime;
}

bool AdmobOpenAds::IsEnable() {
    return Preferences::GetInt(kEnabledKey) != 0;
}

float AdmobOpenAds::GetElapsedTime(std::int64_t from) {
    // Subtracting as integers first keeps short spans exact: a float holds all whole numbers only
    // up to 16,777,216, and a large time stamp would be rounded.
    return static_cast<float>(Now() - from);
}

void AdmobOpenAds::OnSdkInitialized(const std::string& status) {
    HLog::Log(status);
}

void AdmobOpenAds::OnAdLoaded(const AppOpenAdService::LoadResult& result) {
    if (!result.ad)
        return HLog::Log(fmt::format("Failed to load the ad. (reason: {0})", result.error.message));
    ad = result.ad;
    loadTime = Now();
    isRemoteDisable = BrolvexRemoteConfig::Current().is_disable_open_app_ad;
    // The exchange returns the old value, so only the first loaded ad gets past this line. With a
    // start at 100, it may be shown if it arrives at 104 and is refused at 105.
    if (std::exchange(isShowedFirstTime, true)) return;
    if (GetElapsedTime(startTime) >= kStartUpWindow)
        return HLog::Log("Load too long over 5s, can't show open ads");
    ShowAdIfAvailable();
}

void AdmobOpenAds::OnAppStateChanged(AppOpenAdService::AppState state) {
    if (state != AppOpenAdService::AppState::Foreground) return;
    if (AdStatic::IsDisableAppOpenAds)
        return HLog::Log("Ads Open App can't show cause resume app by ad click before");
    ShowAdIfAvailable();
}

void AdmobOpenAds::HandleAdDidDismissFullScreenContent() {
    HLog::Log("Closed app open ad");
    // Cleared before LoadAd, which would return at once while a fresh ad is still held.
    ad = nullptr;
    isShowingAd = false;
    LoadAd();
}

void AdmobOpenAds::HandleAdFailedToPresentFullScreenContent(const platform::AdError& error) {
    HLog::Log(fmt::format("Failed to present the ad (reason: {0})", error.message));
    ad = nullptr;
    LoadAd();
}

void AdmobOpenAds::HandleAdDidPresentFullScreenContent() {
    HLog::Log("Displayed app open ad");
    isShowingAd = true;
}

void AdmobOpenAds::HandleAdDidRecordImpression() {
    HLog::Log("Recorded ad impression");
}

void AdmobOpenAds::HandlePaidEvent(const std::string& currency, std::int64_t value) {
    HLog::Log(fmt::format("Received paid event. (currency: {0}, value: {1}", currency, value));
}

}  // namespace services
