#include "app/components/components.h"
#include "ui/dialogs/effects/animation_resource_flow.h"
#include "ui/dialogs/effects/blurred_screen.h"
#include "ui/dialogs/effects/fade_to_black.h"
#include "ui/dialogs/effects/test_all_ui_events.h"
#include "ui/dialogs/layout/anchored_texts.h"
#include "ui/dialogs/layout/screen_anchor.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/menu/dialog_consent.h"
#include "ui/dialogs/menu/dialog_cross_promo.h"
#include "ui/dialogs/menu/dialog_data_updated.h"
#include "ui/dialogs/menu/dialog_help.h"
#include "ui/dialogs/menu/dialog_rate_our_app.h"
#include "ui/dialogs/rewards/bubble_wildcard_info.h"
#include "ui/dialogs/rewards/button_notifications.h"
#include "ui/dialogs/rewards/dialog_notifications.h"
#include "ui/dialogs/rewards/notification_item.h"

namespace app {

void RegisterLevelMap() {
    using namespace ui;
    ComponentClasses::Register<ScrollAreaController, ScrollLayer, ScrollLevels, ButtonLevel, Arena,
                               ArenaLevel, ArenaCrossPromo, ArenaSoon, ArenaTutorial>();
    ComponentClasses::Register<DialogHelp, DialogDataUpdated, DialogConsent, DialogConsentError,
                               DialogCrossPromo, DialogRateOurApp>();
    ComponentClasses::Register<DialogNotifications, DialogNotificationsError, NotificationItem,
                               ButtonNotifications, BubbleWildcardInfo>();
    ComponentClasses::Register<AnimationResourceFlow, FadeToBlack, BlurredScreen, FinishAnimationTrigger,
                               TestAllUIEvents, ScreenAnchor, AnchorImageText, AnchorTextText>();
}

}  // namespace app
