/*
 * Shows the bonus points, then applies the new economy settings and refreshes what depends on
 * them, all while opening; the button only closes the dialog.
 */
#include "ui/dialogs/menu/dialog_data_updated.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

void DialogDataUpdated::Describe(Fields<DialogDataUpdated>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("textQuantity", &DialogDataUpdated::textQuantity);
    fields.Add("infoLine2", &DialogDataUpdated::infoLine2);
    fields.Handler("OnButtonOk", &DialogDataUpdated::OnButtonOk);
}

void DialogDataUpdated::OnOpen() {
    // Read before the settings are applied, so the text keeps the number from before.
    const int points = economy::Economy::totalBonusPoints();
    textQuantity->text = std::to_string(points);
    infoLine2->text = points == 1 ? "bonus point." : "bonus points.";
    economy::Economy::ApplyNewSettings();
    // The displays and the map follow ApplyNewSettings so that they are drawn from the new values.
    UserInterface::GetInstance()->SyncDisplaysOnce();
    UserInterface::GetInstance()->scrollLevels->UpdateAspect();
}

void DialogDataUpdated::OnButtonOk() {
    UserInterface::GetInstance()->CloseModalDialog(true);
}

}  // namespace ui
