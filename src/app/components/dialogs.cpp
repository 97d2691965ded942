#include "app/components/components.h"
#include "ui/dialogs/generic_button.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/hud/level_displays.h"
#include "ui/dialogs/play/dialog_finish.h"
#include "ui/dialogs/play/dialog_pause.h"
#include "ui/dialogs/play/lives_dialogs.h"
#include "ui/dialogs/play/unlock_dialogs.h"
#include "ui/dialogs/resouces_loader.h"
#include "ui/dialogs/touch_catcher.h"

namespace app {

void RegisterDialogs() {
    using namespace ui;
    ComponentClasses::Register<ResoucesLoader, UserInterface, GenericDialog, GenericButton, InvisibleButton,
                               TouchCatcher>();
    ComponentClasses::Register<DisplayAllLives, DisplayAllPoints, DisplayAllWildcards, DisplayGameTime,
                               DisplayGameBestTime, DisplayGamePoints, DisplayWildcardGame>();
    ComponentClasses::Register<DialogPlayPoints, DialogPlayRecord, DialogPlayWildcardActivate, DialogPause,
                               DialogNoLives, DialogNoLivesWildcard, DialogLowLives, DialogLockedArena,
                               DialogLockedLevel, DialogWildcardAwarded, DialogFinish, DialogFinish5Points>();
}

}  // namespace app
