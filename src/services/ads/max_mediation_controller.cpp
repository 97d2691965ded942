/*
 * Runs each ad format as a loop of events from the mediation network. Init starts the SDK, whose
 * initialized event starts the formats listed in TypeAdsUse; each then subscribes its handlers and
 * loads an ad or creates a view. For interstitials and rewarded ads, a failed load is retried
 * after a growing delay, and a closed or undisplayable ad leads to the next load, so that one is
 * ready for the next show. AdStatic::IsDisableAppOpenAds is raised while one of these is up, and
 * the handlers are wrapped by OnMainThread because they touch this component's state.
 */
#include "services/ads/max_mediation_controller.h"

#include "framework/h_log.h"
#include "framework/thread_dispatcher.h"
#include "platform/services.h"
#include "services/ads/game_services_controller.h"
#include "services/ads/on_main_thread.h"
#include "services/analytics/game_analytics_controller.h"

namespace services {
namespace {

using platform::AdEvents;
using platform::AdFormat;
using platform::Services;
using Self = MaxMediationController;

// Also keeps the shift in RetryLater within the range of an int, however many loads fail in a row.
constexpr int kMostDoublings = 6;  // of the wait before a retry

platform::AdMediationService& Network() {
    return Services::AdMediation();
}

}  // namespace

void MaxMediationController::Describe(Fields<Self>& fields) {
    fields.Add("GameAdsConfig", &Self::GameAdsConfig);
    fields.Add("interstitialRetryAttempt", &Self::interstitialRetryAttempt);
    fields.Add("rewardedRetryAttempt", &Self::rewardedRetryAttempt);
    fields.Add("TypeAdsUse", &Self::TypeAdsUse);
}

// The handler is added before Initialize, so the notification can't come before anyone listens.
// The user id and the key are set before it as well, for the SDK to start with them. GameAdsConfig
// must be assigned by now.
void MaxMediationController::Init() {
    Network().initialized.Add(OnMainThread(this, &Self::OnSdkInitialized));
    Network().SetUserId(Services::Attribution().InstallId());
    Network().SetSdkKey(GameAdsConfig->SdkKey);
    Network().Initialize();
}

void MaxMediationController::OnSdkInitialized() {
    // Compares whole values, not bits, although the enum's values are powers of two. The order of
    // the list doesn't matter, an entry listed twice starts its format once, and an empty list
    // starts nothing. A format left out gets no handlers and no first load.
    const auto uses = [this](TypeAdsMax type) { return std::ranges::count(TypeAdsUse, type) > 0; };
    if (uses(TypeAdsMax::Inter)) InitializeInterstitialAds();
    if (uses(TypeAdsMax::Reward)) InitializeRewardedAds();
    if (uses(TypeAdsMax::Inter_Reward)) InitializeRewardedInterstitialAds();
    if (uses(TypeAdsMax::Banner)) InitializeBannerAds();
    if (uses(TypeAdsMax::MRec)) InitializeMRecAds();
}

// The counter comes by reference, so each format backs off on its own, and the format's loaded
// handler sets it back to 0. It is raised before the shift: the first failure waits 2, the second
// 4, the sixth 64, and later ones stay at 64.
void MaxMediationController::RetryLater(int& attempt, void (Self::*load)()) {
    ++attempt;
    Invoke(load, static_cast<float>(1 << std::min(attempt, kMostDoublings)));
}

// The format name comes from the caller because the handlers of all formats share this method:
// "interstitial", "reward", "banner" or "mrec". The country is asked of the network on each call,
// as the ad info used here supplies only the unit, network, placement and revenue.
void MaxMediationController::LogRevenue(const AdInfo& adInfo, std::string format) {
    GameAnalyticsController::Instance()->GetAnalytics().LogAdRevenue({
        .AdFormat = std::move(format),
        .AdUnitIdentifier = adInfo.unitId,
        .CountryCode = Network().CountryCode(),
        .NetworkName = adInfo.networkName,
        .Placement = adInfo.placement,
        .Revenue = adInfo.revenue,
    });
}

void MaxMediationController::InitializeInterstitialAds() {
    AdEvents& events = Network().Events(AdFormat::Interstitial);
    events.loaded.Add(OnMainThread(this, &Self::OnInterstitialLoadedEvent));
    events.loadFailed.Add(OnMainThread(this, &Self::OnInterstitialFailedEvent));
    events.displayFailed.Add(OnMainThread(this, &Self::OnInterstitialFailedToDisplayEvent));
    events.hidden.Add(OnMainThread(this, &Self::OnInterstitialDismissedEvent));
    events.clicked.Add(OnMainThread(this, &Self::OnInterstitialClickedEvent));
    events.revenuePaid.Add(OnMainThread(this, &Self::OnInterstitialRevenuePaidEvent));
    events.displayed.Add(OnMainThread(this, &Self::OnInterstitialDisplayedEvent));
    // Comes last, so that the handlers are in place before the first load can succeed or fail.
    // Without the failure handler, no retry would follow.
    LoadInterstitial();
}

void MaxMediationController::LoadInterstitial() {
    Network().Load(AdFormat::Interstitial, GameAdsConfig->InterstitialAdUnitId);
}

bool MaxMediationController::IsLoadInterstitial() const {
    return Network().IsReady(AdFormat::Interstitial, GameAdsConfig->InterstitialAdUnitId);
}

// Returns before the flag is touched when no ad is ready. That matters because only the dismissed
// handler clears the flag, and without a show it would not run.
void MaxMediationController::ShowInterstitial(const std::string& placement) {
    if (!IsLoadInterstitial()) return;
    Network().Show(AdFormat::Interstitial, GameAdsConfig->InterstitialAdUnitId, placement);
    AdStatic::IsDisableAppOpenAds = true;
}

// Ends the run of failures, so the next failed load waits 2 again rather than carrying on from the
// longer delay.
void MaxMediationController::OnInterstitialLoadedEvent(const AdInfo&) {
    interstitialRetryAttempt = 0;
    LogAdStep("af_inters_successfullyloaded", "inters_ad_loaded");
}

void MaxMediationController::OnInterstitialFailedEvent(const AdError& error) {
    Log::Warning("Error when load inter: {}", error.message);
    RetryLater(interstitialRetryAttempt, &Self::LoadInterstitial);
}

// An ad that could not be displayed is treated as closed: the next one is loaded and app open ads
// are allowed again. The empty info is fine, since the dismissed handler ignores it.
void MaxMediationController::OnInterstitialFailedToDisplayEvent(const AdError& error) {
    Log::Warning("Error when show inter: {}", error.message);
    OnInterstitialDismissedEvent({});
}

void MaxMediationController::OnInterstitialDisplayedEvent(const AdInfo&) {
    LogAdStep("af_inters_displayed", "inters_ad_displayed");
}

void MaxMediationController::OnInterstitialClickedEvent(const AdInfo&) {
    interstitialRetryAttempt = 0;
    Services::Attribution().SendEvent("event_interstitial_ad_clicked",
                                      {{"interstitial_ad_clicked", "interstitial_ad_clicked"}});
}

// The one place where an interstitial that was shown is replaced. Both ways out, closing and
// failing to display, must pass through here, or no new ad would be loaded and app open ads would
// stay off.
void MaxMediationController::OnInterstitialDismissedEvent(const AdInfo&) {
    LoadInterstitial();
    AdStatic::IsDisableAppOpenAds = false;
}

void MaxMediationController::InitializeRewardedAds() {
    AdEvents& events = Network().Events(AdFormat::Rewarded);
    events.loaded.Add(OnMainThread(this, &Self::OnRewardedAdLoadedEvent));
    events.loadFailed.Add(OnMainThread(this, &Self::OnRewardedAdFailedEvent));
    events.displayFailed.Add(OnMainThread(this, &Self::OnRewardedAdFailedToDisplayEvent));
    events.displayed.Add(OnMainThread(this, &Self::OnRewardedAdDisplayedEvent));
    events.clicked.Add(OnMainThread(this, &Self::OnRewardedAdClickedEvent));
    events.hidden.Add(OnMainThread(this, &Self::OnRewardedAdDismissedEvent));
    events.rewardReceived.Add(OnMainThread(this, &Self::OnRewardedAdReceivedRewardEvent));
    events.revenuePaid.Add(OnMainThread(this, &Self::OnRewardedAdRevenuePaidEvent));
    LoadRewardedAd();
}

void MaxMediationController::LoadRewardedAd() {
    Network().Load(AdFormat::Rewarded, GameAdsConfig->RewardedAdUnitId);
}

bool MaxMediationController::IsLoadRewardedAd() const {
    return Network().IsReady(AdFormat::Rewarded, GameAdsConfig->RewardedAdUnitId);
}

// When no ad is ready, the new callback is dropped and the stored one stays as it was.
void MaxMediationController::ShowRewardedAd(Callback onRewarded) {
    if (!IsLoadRewardedAd()) return;
    // Stored before Show, so that a reward event finds it. It replaces a callback left over from
    // an earlier ad that was closed without paying.
    OnRewarded = std::move(onRewarded);
    Network().Show(AdFormat::Rewarded, GameAdsConfig->RewardedAdUnitId, "");
    AdStatic::IsDisableAppOpenAds = true;
}

void MaxMediationController::OnRewardedAdLoadedEvent(const AdInfo&) {
    rewardedRetryAttempt = 0;
    LogAdStep("af_rewarded_successfullyloaded", "reward_ad_loaded");
}

void MaxMediationController::OnRewardedAdFailedEvent(const AdError& error) {
    Log::Warning("Error when load reward: {}", error.message);
    RetryLater(rewardedRetryAttempt, &Self::LoadRewardedAd);
}

// Goes through the dismissed handler like the interstitial, to load again and clear the flag. The
// reward callback is not run.
void MaxMediationController::OnRewardedAdFailedToDisplayEvent(const AdError& error) {
    Log::Warning("Error when show reward: {}", error.message);
    OnRewardedAdDismissedEvent({});
}

void MaxMediationController::OnRewardedAdDisplayedEvent(const AdInfo&) {
    LogAdStep("af_rewarded_displayed", "reward_ad_displayed");
}

void MaxMediationController::OnRewardedAdClickedEvent(const AdInfo&) {
    Services::Attribution().SendEvent("event_video_reward_clicked", {{"clicked_video", "clicked_video"}});
}

// Leaves OnRewarded alone, so the reward event may come before or after this one and still pay.
void MaxMediationController::OnRewardedAdDismissedEvent(const AdInfo&) {
    LoadRewardedAd();
    AdStatic::IsDisableAppOpenAds = false;
}

void MaxMediationController::OnRewardedAdReceivedRewardEvent(const AdInfo&) {
    // Taken now, so that a second notification finds nothing. The dispatcher runs it once the game goes on.
    if (OnRewarded) ThreadDispatcher::Enqueue(std::exchange(OnRewarded, nullptr));
}

// Skips the request while an ad is still waiting to be shown; the other two loaders have no such
// check.
void MaxMediationController::LoadRewardedInterstitialAd() {
    if (IsRewardedInterstitialAdReady()) return;
    Network().Load(AdFormat::RewardedInterstitial, GameAdsConfig->RewardedInterstitialAdUnitId);
}

bool MaxMediationController::IsRewardedInterstitialAdReady() const {
    return Network().IsReady(AdFormat::RewardedInterstitial, GameAdsConfig->RewardedInterstitialAdUnitId);
}

void MaxMediationController::ShowRewardedInterstitialAd(const std::string& placeId) {
    if (!IsRewardedInterstitialAdReady()) return;
    Network().Show(AdFormat::RewardedInterstitial, GameAdsConfig->RewardedInterstitialAdUnitId, placeId);
}

void MaxMediationController::OnRewardedInterstitialAdFailedEvent(const AdError&) {
    RetryLater(rewardedInterstitialRetryAttempt, &Self::LoadRewardedInterstitialAd);
}

// A banner is a view that is created once and then shown or hidden, so there is no load call,
// ready check or dismissed event here. The handlers go in before CreateView, so that an early load
// failure is logged.
void MaxMediationController::InitializeBannerAds() {
    AdEvents& events = Network().Events(AdFormat::Banner);
    events.loadFailed.Add(OnMainThread(this, &Self::OnBannerAdLoadFailedEvent));
    events.revenuePaid.Add(OnMainThread(this, &Self::OnBannerAdRevenuePaidEvent));
    events.clicked.Add(OnMainThread(this, &Self::OnBannerClicked));
    Network().CreateView(AdFormat::Banner, GameAdsConfig->BannerAdUnitId, Color::Black());
}

// The result is fixed: true says that the view was asked to show, not that an ad has been loaded
// into it.
bool MaxMediationController::ShowBanner() {
    Network().SetViewShown(AdFormat::Banner, GameAdsConfig->BannerAdUnitId, true);
    return true;
}

void MaxMediationController::HideBanner() {
    Network().SetViewShown(AdFormat::Banner, GameAdsConfig->BannerAdUnitId, false);
}

// The flag starts false, so the first toggle shows the banner and the second hides it.
void MaxMediationController::ToggleBannerVisibility() {
    isBannerShowing = !isBannerShowing;
    Network().SetViewShown(AdFormat::Banner, GameAdsConfig->BannerAdUnitId, isBannerShowing);
}

// Only logs the failure. Unlike the interstitial and rewarded handlers, it schedules no retry.
void MaxMediationController::OnBannerAdLoadFailedEvent(const AdError& error) {
    HLog::LogError("Error when load banner: " + error.message);
}

// Set up like the banner, except that the background is fully transparent instead of black.
void MaxMediationController::InitializeMRecAds() {
    AdEvents& events = Network().Events(AdFormat::Rectangle);
    events.loadFailed.Add(OnMainThread(this, &Self::OnMRecAdLoadFailedEvent));
    events.revenuePaid.Add(OnMainThread(this, &Self::OnMRecAdRevenuePaidEvent));
    events.clicked.Add(OnMainThread(this, &Self::OnMRecAdClicked));
    Network().CreateView(AdFormat::Rectangle, GameAdsConfig->MRecAdUnitId, Color{0, 0, 0, 0});
}

void MaxMediationController::ShowMREC() {
    Network().SetViewShown(AdFormat::Rectangle, GameAdsConfig->MRecAdUnitId, true);
}

void MaxMediationController::HideMREC() {
    Network().SetViewShown(AdFormat::Rectangle, GameAdsConfig->MRecAdUnitId, false);
}

// Has its own flag, apart from the banner's, so the two views toggle independently.
void MaxMediationController::ToggleMRecVisibility() {
    isMRecShowing = !isMRecShowing;
    Network().SetViewShown(AdFormat::Rectangle, GameAdsConfig->MRecAdUnitId, isMRecShowing);
}

void MaxMediationController::OnMRecAdLoadFailedEvent(const AdError& error) {
    HLog::LogError("Error when load MREC: " + error.message);
}

}  // namespace services
