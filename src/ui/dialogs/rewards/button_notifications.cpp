/*
 * Keeps the badge in step with the number of active notifications and slides the button in and
 * out. A change event starts a delayed refresh, and badgeRefreshing keeps further events from
 * starting another meanwhile. The two slides share tweenMove, so that a new one replaces the one
 * before.
 */
#include "ui/dialogs/rewards/button_notifications.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "ui/dialogs/rewards/notification_item.h"

namespace ui {

void ButtonNotifications::Describe(Fields<ButtonNotifications>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("imageSelf", &ButtonNotifications::imageSelf);
    fields.Add("button", &ButtonNotifications::button);
    fields.Add("badgeLabel", &ButtonNotifications::badgeLabel);
    fields.Add("spriteBadgeOff", &ButtonNotifications::spriteBadgeOff);
    fields.Add("spriteBadgeOn", &ButtonNotifications::spriteBadgeOn);
    fields.Add("hasBadge", &ButtonNotifications::hasBadge);
}

void ButtonNotifications::Prepare() {
    GenericDialog::Prepare();
    economy::Economy::ActiveNotificationsChangedEvent.Add(this,
                                                          &ButtonNotifications::OnActiveNotificationsChanged);
    // SlideIn returns to this place from the layout, and SlideOut goes 250 units to its left.
    buttonInAnchorPos = layoutRect().AnchoredPosition();
}

void ButtonNotifications::OnDisable() {
    GenericDialog::OnDisable();
    // A delayed refresh ends with the object's activity.
    badgeRefreshing = false;
}

void ButtonNotifications::RefreshBadge() {
    const int count = economy::Economy::GetActiveNotificationsCount();
    hasBadge = count > 0;
    badgeLabel->text = std::to_string(count);
    ShowBadge(hasBadge);
    badgeRefreshing = false;
}

void ButtonNotifications::RefreshBadge(float delay) {
    // The flag comes from the routine itself, so one that didn't start can't block later
    // refreshes.
    badgeRefreshing = StartRoutine(RefreshBadgeCo(delay)).IsRunning();
}

Routine ButtonNotifications::RefreshBadgeCo(float delay) {
    co_await Seconds{delay};
    RefreshBadge();
}

void ButtonNotifications::OnActiveNotificationsChanged() {
    // Changes within the 0.3 seconds share one refresh, which counts when it runs.
    if (isActive && !badgeRefreshing) RefreshBadge(0.3f);
}

void ButtonNotifications::ShowBadge(bool shown) {
    imageSelf->sprite = shown ? spriteBadgeOn : spriteBadgeOff;
    badgeLabel->object.SetActive(shown);
}

void ButtonNotifications::SlideOut() {
    tweenMove.Kill();
    // Cleared before the slide begins, so that changes from here on start no refresh.
    isActive = false;
    tweenMove = SlidePanel(*this, buttonInAnchorPos - Vec2{250, 0}, 0.1f).SetEase(Ease::InQuad);
}

void ButtonNotifications::SlideIn() {
    tweenMove.Kill();
    tweenMove = SlidePanel(*this, buttonInAnchorPos, 0.3f).SetEase(Ease::OutQuad).OnComplete([this] {
        // Changes were ignored while the button was away, so the count is read again.
        isActive = true;
        RefreshBadge(0.1f);
    });
}

}  // namespace ui
