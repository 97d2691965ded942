/*
 * Passes what happens in the rating dialog on to AskForRating, with both buttons closing the
 * dialog before they act.
 */
#include "ui/dialogs/menu/dialog_rate_our_app.h"

#include "engine/scene/field_types.h"
#include "services/analytics/tracking_manager.h"
#include "services/social/ask_for_rating.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

void DialogRateOurApp::Describe(Fields<DialogRateOurApp>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Handler("OnButtonRate", &DialogRateOurApp::OnButtonRate);
    fields.Handler("OnButtonDontAskAgain", &DialogRateOurApp::OnButtonDontAskAgain);
}

void DialogRateOurApp::OnOpen() {
    // Noted on opening, so a dialog left without an answer counts as shown too.
    services::AskForRating::DidShowDialogNow();
}

void DialogRateOurApp::OnButtonRate() {
    UserInterface::GetInstance()->CloseModalDialog(true);
    services::AskForRating::RateApp();
    // Sent on the press itself, whatever the player then does in the store.
    services::TrackingManager::sendRating();
}

void DialogRateOurApp::OnButtonDontAskAgain() {
    UserInterface::GetInstance()->CloseModalDialog(true);
    services::AskForRating::SetDontAksMeAgain();
}

}  // namespace ui
