/*
 * Draws a row's reward, moves the row to its slot and passes its taps to DialogNotifications,
 * which decides what they do. SlidePanel also serves ButtonNotifications; it returns the tween,
 * which the caller keeps so that a later move can kill it.
 */
#include "ui/dialogs/rewards/notification_item.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "ui/dialogs/rewards/dialog_notifications.h"

namespace ui {

void NotificationItem::Describe(Fields<NotificationItem>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("dialogNotifications", &NotificationItem::dialogNotifications);
    fields.Add("notificationName", &NotificationItem::notificationName);
    fields.Add("buttonSelf", &NotificationItem::buttonSelf);
    fields.Add("iconMain", &NotificationItem::iconMain);
    fields.Add("labelTitle", &NotificationItem::labelTitle);
    fields.Add("labelDescription", &NotificationItem::labelDescription);
    fields.Add("iconQuantity", &NotificationItem::iconQuantity);
    fields.Add("labelQuantity", &NotificationItem::labelQuantity);
    fields.Handler("OnCollect", &NotificationItem::OnCollect);
    fields.Handler("OnDismiss", &NotificationItem::OnDismiss);
}

void NotificationItem::UpdateQuantity() {
    // A reward of 3 reads "+3".
    labelQuantity->text = fmt::format("+{}", economy::Economy::GetNotificationReward(notificationName));
}

void NotificationItem::MoveToPosition(Vec2 position, float delay) {
    // Killed before the distance is checked, or an earlier slide could still carry away a row that
    // is already in place.
    tweenMove.Kill();
    // Positions are floats, so a tiny difference counts as having arrived.
    if (Distance(layoutRect().AnchoredPosition(), position) < 1e-5f)
        return Log::Info("move not needed {}", object.Name());
    tweenMove = SlidePanel(*this, position, 0.2f).SetEase(Ease::OutSine).SetDelay(delay);
}

void NotificationItem::OnCollect() {
    dialogNotifications->OnNotification(*this);
}

void NotificationItem::OnDismiss() {
    dialogNotifications->OnNotificationClose(*this);
}

Tween SlidePanel(GenericDialog& panel, Vec2 position, float duration) {
    const Ref<LayoutRect> rect = panel.layoutRect();
    // The reference is captured by value, because the tween calls this after SlidePanel has
    // returned. Steps are rounded, so 12.6 is placed at 13.
    const auto place = [rect](Vec2 next) {
        rect->SetAnchoredPosition({std::round(next.x), std::round(next.y)});
    };
    // The slide starts from where the panel is now, so an interrupted one goes on without a jump.
    return Animate(panel).FromTo(rect->AnchoredPosition(), position, duration, place).SetUnscaled();
}

}  // namespace ui
