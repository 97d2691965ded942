#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

// The menu's rewards button, whose badge counts the offers that wait.
class ButtonNotifications : public GenericDialog {
public:
    static void Describe(Fields<ButtonNotifications>& fields);

    void RefreshBadge();
    void RefreshBadge(float delay);
    // Leaves `hasBadge` as it is.
    void HideBadge() { ShowBadge(false); }
    void SlideIn();
    void SlideOut();

    Ref<Button> button;
    bool hasBadge = false;

private:
    void Prepare() override;
    Routine RefreshBadgeCo(float delay);
    void OnActiveNotificationsChanged();
    void ShowBadge(bool shown);
    void OnDisable() override;

    Ref<Image> imageSelf;
    Ref<Text> badgeLabel;
    Asset<Sprite> spriteBadgeOff, spriteBadgeOn;
    Vec2 buttonInAnchorPos;
    bool isActive = false;  // it has slid into place
    bool badgeRefreshing = false;
    Tween tweenMove;
};

}  // namespace ui
