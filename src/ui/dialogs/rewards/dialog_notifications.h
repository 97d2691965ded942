#pragma once

#include "economy/economy.h"
#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/rewards/notification_item.h"

namespace ui {

// Says why an offer can't be taken up.
class DialogNotificationsError : public GenericDialog {
public:
    static void Describe(Fields<DialogNotificationsError>& fields);

    Ref<Text> labelTitle, labelDescription;
};

// The rewards dialog: the daily gift, and a row for each offer of lives. It is busy while a share or a video
// runs.
class DialogNotifications : public GenericDialog {
public:
    static void Describe(Fields<DialogNotifications>& fields);

    void UpdateControls();
    void UpdateNotificationLives();
    // With a delay the rows slide to their places.
    void UpdateList(float delay) { StartRoutine(UpdateListCo(delay)); }
    void OnNotification(NotificationItem& item);
    void OnNotificationClose(NotificationItem& item);

private:
    using SharePlatform = economy::Economy::SharePlatform;
    using AfterReward = void (DialogNotifications::*)();

    void Setup() override;
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

    std::array<Ref<NotificationItem>, 3> OfferRows() const {
        return {notificationFacebook, notificationTwitter, notificationRewardedAd};
    }
    Routine UpdateListCo(float delay);
    void OnActiveNotificationsChanged();
    void RemoveRow(NotificationItem& item);

    // dialog_notifications_collecting.cpp
    void CollectGift();
    void Share(SharePlatform platform);
    void WatchVideo();
    void ShowError(std::string title, std::string description);
    void OnSharingFinishedEvent(bool success);
    void OnRewardedAdFinished(bool success);
    Routine WaitToBeActiveBeforeAnimatingReward();
    // Books the row's lives and flies them to the counter. `after` runs once, when they are counted.
    void PayOut(NotificationItem& item, AfterReward after);
    void AfterRewardNotificationLives();
    void AfterRewardNotificationFacebook() { RemoveRow(*notificationFacebook); }
    void AfterRewardNotificationTwitter() { RemoveRow(*notificationTwitter); }
    void AfterRewardNotificationVideo() { RemoveRow(*notificationRewardedAd); }
    void OnCountedUp();

    Ref<DialogNotificationsError> dialogNotificationsError;
    Ref<NotificationItem> notificationLives, notificationFacebook, notificationTwitter,
        notificationRewardedAd;
    Ref<Text> textNoNotifications;
    bool updateLivesTime = false;  // the gift's countdown is running
    std::vector<Vec2> notificationsPositions;
    SharePlatform sharePlatform = SharePlatform::Other;
    std::vector<AfterReward> afterCountUp;
};

}  // namespace ui
