/*
 * Tells the player what is locked and hands out the cards for opened arenas. The texts are filled
 * on opening, so arenaNumber has to be set before that.
 */
#include "ui/dialogs/play/unlock_dialogs.h"

#include "engine/ui/text.h"
#include "ui/dialogs/play/dialog_actions.h"

namespace ui {

void DialogLockedArena::Describe(Fields<DialogLockedArena>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("arenaNumber", &DialogLockedArena::arenaNumber);
    fields.Add("textPointsNeeded", &DialogLockedArena::textPointsNeeded);
}

void DialogLockedArena::OnOpen() {
    UpdateControls();
    Report("Menu", "Locked Arena");
}

// Reads arenaNumber afresh, so it can be called again if the number changes.
void DialogLockedArena::UpdateControls() {
    textPointsNeeded->text = std::to_string(economy::EconomySettings::GetUnlockPointsForArena(arenaNumber));
}

void DialogLockedLevel::OnOpen() {
    Report("Menu", "Locked Level");
}

void DialogWildcardAwarded::Describe(Fields<DialogWildcardAwarded>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("textQuantity", &DialogWildcardAwarded::textQuantity);
    fields.Add("infoLine2", &DialogWildcardAwarded::infoLine2);
    fields.Handler("OnButtonOk", &DialogWildcardAwarded::OnButtonOk);
}

// Opening is what grants the cards, so it must not be opened just to show them. The count is read
// once before the grant, so both labels describe what is about to be added.
void DialogWildcardAwarded::OnOpen() {
    const int cards = Economy::GetWildcardsForArenaUnlock();
    infoLine2->text = cards == 1 ? "free play card." : "free play cards.";
    textQuantity->text = std::to_string(cards);
    Economy::AddWildcardsForArenaUnlock();
}

// Only closes, since the cards were added on opening.
void DialogWildcardAwarded::OnButtonOk() {
    Interface().CloseModalDialog(true);
}

}  // namespace ui
