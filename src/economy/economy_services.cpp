/*
 * Connects game code to the notification, ad and social managers that the Economy instance owns as
 * optionals. The Init methods create each manager at most once, and the notification and ad
 * managers are then configured from currentSettings. Requests go through the accessors Offers,
 * GetAdManager and Sharing, which give null until both the instance and the manager exist, so
 * callers get a neutral answer instead of a crash. Results travel the other way: ad events and
 * sharing outcomes reach handler methods, which update shared state such as dateOfLastAdShown and
 * rewardOnSuccess and then fire the economy's own events.
 */
#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "services/analytics/custom_analytics.h"
#include "services/analytics/tracking_manager.h"
#include "services/social/share_screenshot.h"

namespace economy {

using services::AdManager;
using services::AdViewInfo;
using services::TrackingManager;

void Economy::InitServices() {
    if (instance) instance->InitUserServices();
}

// Notifications aren't started here. Offers() stays null until InitNotifications runs.
void Economy::InitUserServices() {
    services::CustomAnalytics::Init();
    InitSocial();
    TrackingManager::initTracking();
    InitAds();
}

// Offers.

NotificationsManager* Economy::Offers() {
    return instance && instance->notificationsManager ? &*instance->notificationsManager : nullptr;
}

void Economy::InitNotifications() {
    // A second emplace would destroy the live manager and leave pointers handed out by Offers()
    // dangling.
    if (notificationsManager) return;
    notificationsManager.emplace().LoadSettings(&currentSettings);
    notificationsManager->CheckForCheating();
    // This goes through Offers(), which reads the global instance, so the refresh does nothing
    // unless instance is already set.
    RefreshActiveNotifications();
}

bool Economy::RefreshActiveNotifications() {
    const bool hasChanged = Offers() && Offers()->RefreshActiveNotifications();
    if (hasChanged) FireActiveNotificationsChangedEvent();
    return hasChanged;
}

std::vector<NotificationName> Economy::GetActiveNotifications() {
    return Offers() ? Offers()->ActiveNotifications() : std::vector<NotificationName>{};
}

int Economy::GetActiveNotificationsCount() {
    return Offers() ? Offers()->GetActiveNotificationsCount() : 0;
}

bool Economy::IsNotificationReadyAndAvailable(NotificationName name) {
    return Offers() && Offers()->IsReadyAndAvailable(name);
}

int Economy::GetNotificationRemainingSeconds(NotificationName name) {
    // -1 tells a missing manager apart from an offer with 0 seconds left.
    return Offers() ? Offers()->GetRemainingSeconds(name) : -1;
}

int Economy::GetNotificationReward(NotificationName name) {
    return Offers() ? Offers()->GetReward(name) : 0;
}

void Economy::CompleteNotification(NotificationName name) {
    if (!Offers()) return;
    // A non-null Offers() also proves that instance is set. The reward is read and granted before
    // the offer is completed, and Save comes last so that it follows both changes.
    instance->RewardLives(GetNotificationReward(name));
    Offers()->Complete(name);
    Save();
}

void Economy::DismissNotification(NotificationName name) {
    if (Offers()) Offers()->Dismiss(name);
}

// Ads.

AdManager* Economy::GetAdManager() {
    return instance && instance->adManager ? &*instance->adManager : nullptr;
}

void Economy::InitAds() {
    // Creating the manager again would drop the one that holds the subscriptions below.
    if (adManager) return;
    adManager.emplace().LoadSettings(&currentSettings);
    // The handlers are bound to this object, which also owns the manager.
    adManager->RewardedVideoFinishedEvent.Add(this, &Economy::FinishedWatchingRewardedVideo);
    adManager->AdShowEvent.Add(this, &Economy::ShowedAd);
    adManager->FinishedWatchingAdEvent.Add(this, &Economy::FinishedWatchingAd);
}

bool Economy::CanShowAd(AdLocationName adLocation) {
    // The first check must come first: it proves that instance is set before its dates are read.
    return GetAdManager() &&
           GetAdManager()->CanShowAd(adLocation, instance->dateOfLastAdShown, instance->dateAppReceivedFocus);
}

void Economy::ShowAd(AdLocationName adLocation) {
    if (CanShowAd(adLocation)) GetAdManager()->ShowAd(adLocation);
}

bool Economy::isRewardedAdAvailable() {
    return GetAdManager() && GetAdManager()->CanShowRewardedAd();
}

void Economy::ShowRewardedAd() {
    if (!isRewardedAdAvailable()) return;
    GetAdManager()->ShowRewardedAd();
    // The mark is taken when the video is requested, not when it ends, so a video that is broken
    // off moves it too.
    instance->playTimeInMinutesAtLastRewardedVideo = instance->playTimeTimer->GetTotalPlayTimeInMinutes();
}

// Listeners are told whether the video was watched to its end, while tracking depends on whether
// it was shown at all.
void Economy::FinishedWatchingRewardedVideo(const AdViewInfo& adViewInfo) {
    FireFinishedWatchingRewardedAdEvent(adViewInfo.adDidFinish);
    ShowedAd(adViewInfo);
}

void Economy::FinishedWatchingAd(const AdViewInfo& /*adViewInfo*/) {
    // Stamped when the ad ends, so the date that CanShowAd passes on doesn't include the viewing
    // time.
    dateOfLastAdShown = Calendar::UtcNow();
    FireFinishedWatchingAdEvent();
}

void Economy::ShowedAd(const AdViewInfo& adViewInfo) {
    if (adViewInfo.adDidShow) TrackingManager::sendAdView(adViewInfo);
}

// Sharing.

services::SocialManager* Economy::Sharing() {
    return instance && instance->socialManager ? &*instance->socialManager : nullptr;
}

void Economy::InitSocial() {
    if (!socialManager) socialManager.emplace();
}

bool Economy::isFacebookAvailable() {
    return Sharing() && Sharing()->canUseFB();
}

bool Economy::isTwitterAvailable() {
    return Sharing() && Sharing()->canUseTwitter();
}

void Economy::Share(SharePlatform platform, bool withReward, std::string_view /*imagePath*/) {
    if (!instance) return;
    // A plain share carries the screenshot and skips the availability checks. A rewarded one
    // carries no image and is dropped silently if its Twitter or Facebook check fails.
    if (!withReward)
        return instance->ShareI(platform, false, services::ShareScreenshot::screenshotImagePath());
    if (platform == SharePlatform::Twitter && !isTwitterAvailable()) return;
    if (platform == SharePlatform::Facebook && !isFacebookAvailable()) return;
    instance->ShareI(platform, true, "");
}

void Economy::ShareI(SharePlatform platform, bool withReward, std::string_view imagePath) {
    if (!socialManager) return;
    // Set before the call, so that a result arriving during Share already finds the right flag.
    rewardOnSuccess = withReward;
    socialManager->Share(platform, withReward, imagePath);
}

void Economy::SharingResult(SharePlatform platform, bool success) {
    Log::Info("{} Sharing result {} with reward = {}", EnumName(platform), FlagText(success),
              FlagText(rewardOnSuccess));
    // Cleared before the event fires. Otherwise a listener that starts another share from the
    // event would have its new flag wiped.
    rewardOnSuccess = false;
    FireSharingFinishedEvent(success);
}

}  // namespace economy
