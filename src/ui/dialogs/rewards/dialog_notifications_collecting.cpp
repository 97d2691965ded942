/*
 * Takes up the offer that was tapped and pays out its lives. The gift is paid at once, while a
 * share or a video sets isBusy and waits for the economy's event. Success leads to PayOut, which
 * queues a follow-up in afterCountUp and sends the lives to the counter. When they are counted,
 * OnCountedUp runs the queue, which refreshes the gift or removes the paid row.
 */
#include "framework/audio/audio.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/rewards/button_notifications.h"
#include "ui/dialogs/rewards/dialog_notifications.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

namespace {

using economy::Economy;
using economy::NotificationName;

constexpr float kLoadingAlpha = 0.8f;
constexpr float kLoadingFadeSeconds = 0.2f;
constexpr float kFlowSize = 80;
// After this the video's reward is paid even if the dialog isn't running.
constexpr double kLongestPayOutWait = 4;  // seconds

UserInterface& Interface() {
    return *UserInterface::GetInstance();
}

}  // namespace

void DialogNotifications::OnNotification(NotificationItem& item) {
    // A second offer can't be taken up while a share or a video is under way.
    if (isBusy) return;
    Audio::PlaySoundButton();
    switch (item.notificationName) {
        case NotificationName::DailyReward: return CollectGift();
        case NotificationName::Facebook: return Share(SharePlatform::Facebook);
        case NotificationName::Twitter: return Share(SharePlatform::Twitter);
        case NotificationName::RewardedAd: return WatchVideo();
        case NotificationName::None: return;
    }
}

void DialogNotifications::CollectGift() {
    // The gift doesn't set isBusy, so the disabled button is what stops a second tap.
    // UpdateNotificationLives later sets it again from the gift's state.
    notificationLives->buttonSelf->interactable = false;
    // The pulse writes the same alpha, so it has to end before the text is hidden.
    Tweens::KillAllOf(*notificationLives->labelDescription);
    notificationLives->labelDescription->color.a = 0;
    PayOut(*notificationLives, &DialogNotifications::AfterRewardNotificationLives);
}

void DialogNotifications::Share(SharePlatform platform) {
    if (platform == SharePlatform::Facebook && !Economy::isFacebookAvailable()) {
        return ShowError("cannot post on facebook!",
                         "Please make sure you are connected\nto the internet and Facebook is\nconfigured on "
                         "your device.");
    }
    if (platform == SharePlatform::Twitter && !Economy::isTwitterAvailable()) {
        return ShowError(
            "cannot post on twitter!",
            "Please make sure you are connected\nto the internet and Twitter is\nconfigured on your device.");
    }
    Interface().ShowLoading(0, kLoadingAlpha);
    isBusy = true;
    // The finishing event brings only success or failure, so the platform is kept for it. Both
    // fields are set before the call, in case the answer comes at once.
    sharePlatform = platform;
    Economy::Share(platform, true, "");
}

void DialogNotifications::WatchVideo() {
    if (!Economy::isRewardedAdAvailable())
        return ShowError("cannot load video!", "Please make sure you are connected\nto the internet.");
    Interface().ShowLoading(0, kLoadingAlpha);
    isBusy = true;
    Audio::StopMusic(2);
    Economy::ShowRewardedAd();
}

void DialogNotifications::ShowError(std::string title, std::string description) {
    dialogNotificationsError->labelTitle->text = std::move(title);
    dialogNotificationsError->labelDescription->text = std::move(description);
    Interface().OpenModalDialog(dialogNotificationsError, true);
}

void DialogNotifications::OnSharingFinishedEvent(bool success) {
    // Taking the platform also clears it, so a further success with no new share matches neither
    // branch and pays nothing.
    const SharePlatform platform = std::exchange(sharePlatform, SharePlatform::Other);
    if (!success) {
        isBusy = false;
        Interface().SyncDisplays(true);
    } else if (platform == SharePlatform::Facebook) {
        PayOut(*notificationFacebook, &DialogNotifications::AfterRewardNotificationFacebook);
    } else if (platform == SharePlatform::Twitter) {
        PayOut(*notificationTwitter, &DialogNotifications::AfterRewardNotificationTwitter);
    }
    Interface().HideLoading(kLoadingFadeSeconds);
}

void DialogNotifications::OnRewardedAdFinished(bool success) {
    Interface().HideLoading(kLoadingFadeSeconds);
    // After a success the counters stop following the economy, so that the lives don't show before
    // they have flown.
    Interface().SyncDisplays(!success);
    if (success) {
        // The interface runs it, because a hidden dialog's routines end.
        Interface().StartRoutine(WaitToBeActiveBeforeAnimatingReward());
    } else {
        Economy::RefreshActiveNotifications();
        isBusy = false;
    }
}

Routine DialogNotifications::WaitToBeActiveBeforeAnimatingReward() {
    // The dialog may still be hidden after the video, so the payment waits for it to run, but not
    // without limit.
    const double start = Time::Now();
    while (!IsRunning() && Time::Now() - start <= kLongestPayOutWait) co_await FixedStep{};
    PayOut(*notificationRewardedAd, &DialogNotifications::AfterRewardNotificationVideo);
}

void DialogNotifications::PayOut(NotificationItem& item, AfterReward after) {
    // Queued before the animation starts, so that the end of the count finds it.
    afterCountUp.push_back(after);
    // The counters are detached before the lives are booked, or the number would jump ahead of the
    // flight.
    Interface().SyncDisplays(false);
    Economy::CompleteNotification(item.notificationName);
    Interface().displayAllLives->AddAnimated(Economy::GetNotificationReward(item.notificationName),
                                             item.iconQuantity->GetLayoutRect(), kFlowSize, true);
}

void DialogNotifications::OnCountedUp() {
    // The queue is emptied before the follow-ups run, so each runs once and may lead to new
    // entries without disturbing this loop.
    for (const AfterReward after : std::exchange(afterCountUp, {})) (this->*after)();
}

void DialogNotifications::AfterRewardNotificationLives() {
    // With the gift taken, this restarts the countdown if the next one isn't ready.
    UpdateControls();
    Interface().buttonNotifications->RefreshBadge();
    isBusy = false;
}

}  // namespace ui
