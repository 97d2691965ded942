/*
 * Shows the daily gift and the offer rows and keeps them in step with the economy while the dialog
 * is open. OnOpen fills the dialog and adds the listeners that OnClose removes. A change in the
 * active notifications goes through UpdateControls for the numbers and the gift, and through
 * UpdateListCo for the places of the rows. While updateLivesTime is set, Update redraws the gift's
 * countdown.
 */
#include "ui/dialogs/rewards/dialog_notifications.h"

#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/behaviours/sprite_manager.h"
#include "services/analytics/custom_analytics.h"
#include "ui/dialogs/rewards/button_notifications.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

namespace {

using economy::Economy;
using economy::NotificationName;

// Tints the gift's quantity until it can be collected.
constexpr Color kWaiting{0.5f, 0.5f, 0.5f, 1};

bool IsGiftReady() {
    return Economy::IsNotificationReadyAndAvailable(NotificationName::DailyReward);
}

ButtonNotifications& RewardsButton() {
    return *UserInterface::GetInstance()->buttonNotifications;
}

}  // namespace

void DialogNotificationsError::Describe(Fields<DialogNotificationsError>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("labelTitle", &DialogNotificationsError::labelTitle);
    fields.Add("labelDescription", &DialogNotificationsError::labelDescription);
}

void DialogNotifications::Describe(Fields<DialogNotifications>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("dialogNotificationsError", &DialogNotifications::dialogNotificationsError);
    fields.Add("notificationLives", &DialogNotifications::notificationLives);
    fields.Add("notificationFacebook", &DialogNotifications::notificationFacebook);
    fields.Add("notificationTwitter", &DialogNotifications::notificationTwitter);
    fields.Add("notificationRewardedAd", &DialogNotifications::notificationRewardedAd);
    fields.Add("textNoNotifications", &DialogNotifications::textNoNotifications);
}

void DialogNotifications::Setup() {
    GenericDialog::Setup();
    // The rows move later, so their places in the layout are kept here as slots, in the order of
    // OfferRows.
    for (const Ref<NotificationItem>& row : OfferRows())
        notificationsPositions.push_back(row->layoutRect().AnchoredPosition());
    // OnClose leaves this listener in place, unlike those that OnOpen adds.
    DialogFinishedUpdatingEvent.Add(this, &DialogNotifications::OnCountedUp);
}

void DialogNotifications::OnOpen() {
    // Logged before the badge is refreshed, so that it records the badge as the player saw it.
    services::CustomAnalytics::LogUIEvent(
        "Menu", RewardsButton().hasBadge ? "Notifications - Badge" : "Notifications - No Badge");
    Economy::RefreshActiveNotifications();
    // The listener is added further down, so the first fill is called directly.
    OnActiveNotificationsChanged();
    RewardsButton().RefreshBadge();
    Economy::SharingFinishedEvent.Add(this, &DialogNotifications::OnSharingFinishedEvent);
    Economy::FinishedWatchingRewardedAdEvent.Add(this, &DialogNotifications::OnRewardedAdFinished);
    Economy::ActiveNotificationsChangedEvent.Add(this, &DialogNotifications::OnActiveNotificationsChanged);
}

void DialogNotifications::OnClose() {
    Economy::SharingFinishedEvent.RemoveAll(this);
    Economy::FinishedWatchingRewardedAdEvent.RemoveAll(this);
    Economy::ActiveNotificationsChangedEvent.RemoveAll(this);
}

void DialogNotifications::Update() {
    if (!updateLivesTime) return;
    // On the frame the gift becomes ready, the countdown stops, but the row is still updated once
    // below to take on its ready look. Stopping here also keeps the pulse from being restarted
    // each frame.
    if (IsGiftReady()) {
        RewardsButton().RefreshBadge();
        updateLivesTime = false;
    }
    UpdateNotificationLives();
}

void DialogNotifications::OnActiveNotificationsChanged() {
    UpdateControls();
    UpdateList(0);
}

void DialogNotifications::UpdateControls() {
    notificationLives->UpdateQuantity();
    for (const Ref<NotificationItem>& row : OfferRows()) row->UpdateQuantity();
    UpdateNotificationLives();
    // This only starts the countdown; Update ends it.
    if (!IsGiftReady()) updateLivesTime = true;
}

void DialogNotifications::UpdateNotificationLives() {
    const bool isReady = IsGiftReady();
    const SpriteManager& sprites = *SpriteManager::GetInstance();
    NotificationItem& row = *notificationLives;
    row.buttonSelf->interactable = isReady;
    row.iconMain->sprite = isReady ? sprites.spriteGiftEnabled : sprites.spriteGiftDisabled;
    row.iconQuantity->color = row.labelQuantity->color = isReady ? Color::White() : kWaiting;

    Text& description = *row.labelDescription;
    // A pulse may have stopped at a low alpha, and CollectGift sets it to 0, so the text is made
    // opaque again.
    Tweens::KillAllOf(description);
    description.color.a = 1;
    if (isReady) {
        description.text = "tap to collect";
        // The text swings between alpha 1 and 0.2, half a second each way, until its tweens are
        // killed.
        Animate(this)
            .Field(description, &Graphic::color, description.color.WithAlpha(0.2f), 0.5f)
            .SetEase(Ease::InSine)
            .SetLoops(Tween::kForever, Loop::Yoyo);
    } else {
        // A negative remainder shows as 00:00:00.
        const int seconds =
            std::max(Economy::GetNotificationRemainingSeconds(NotificationName::DailyReward), 0);
        // For example, 3725 seconds give 01:02:05.
        description.text =
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
}

Routine DialogNotifications::UpdateListCo(float delay) {
    co_await Seconds{delay};
    const std::vector<NotificationName> offers = Economy::GetActiveNotifications();
    textNoNotifications->object.SetActive(offers.empty());
    for (const Ref<NotificationItem>& row : OfferRows()) {
        // Rows start hidden, so an offer that is no longer active loses its row.
        row->Hide();
        const auto offer = std::ranges::find(offers, row->notificationName);
        if (offer == offers.end()) continue;
        row->Show();
        // The slot follows the offer's place in the list, not the row's own, so no gaps appear. If
        // the list holds Twitter and then the video, they take the first and second slots.
        const Vec2 slot = notificationsPositions.at(offer - offers.begin());
        // The routine has already waited, so the slide itself gets no further delay.
        delay != 0 ? row->MoveToPosition(slot, 0) : row->layoutRect().SetAnchoredPosition(slot);
    }
    // A paid share or video stops being busy here, by way of RemoveRow.
    isBusy = false;
}

void DialogNotifications::OnNotificationClose(NotificationItem& item) {
    Audio::PlaySoundButton();
    // RemoveRow counts the badge at once, so the offer has to be dismissed before it.
    Economy::DismissNotification(item.notificationName);
    RemoveRow(item);
}

void DialogNotifications::RemoveRow(NotificationItem& item) {
    item.FadeOut(false, 0.1f);
    // The list waits 0.2 seconds, longer than the fade of 0.1, so that the others close up after
    // the row has gone.
    UpdateList(0.2f);
    RewardsButton().RefreshBadge();
}

}  // namespace ui
