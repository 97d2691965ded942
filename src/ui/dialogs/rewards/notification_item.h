#pragma once

#include "economy/offers/notification.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

class DialogNotifications;

// One row of the rewards dialog.
class NotificationItem : public GenericDialog {
public:
    static void Describe(Fields<NotificationItem>& fields);

    void UpdateQuantity();
    void MoveToPosition(Vec2 position, float delay);

    Ref<DialogNotifications> dialogNotifications;
    economy::NotificationName notificationName{};
    Ref<Button> buttonSelf;
    Ref<Image> iconMain, iconQuantity;
    Ref<Text> labelTitle, labelDescription, labelQuantity;

private:
    void OnCollect();
    void OnDismiss();

    Tween tweenMove;
};

// Moves a panel to an anchored position in whole units, on real time.
Tween SlidePanel(GenericDialog& panel, Vec2 position, float duration);

}  // namespace ui
