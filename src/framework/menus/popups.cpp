/*
 * Fills and answers two dialogs: a message and a question. Showing either opens the dialog first
 * and then writes to its instance, while Start connects the buttons to the handlers. A click runs
 * the stored action and then hides the dialog.
 */
#include "framework/menus/popups.h"

namespace framework {

void PopupMessage::Describe(Fields<PopupMessage>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonClose", &PopupMessage::buttonClose);
    fields.Add("labelMessage", &PopupMessage::labelMessage);
    fields.Add("buttonAccept", &PopupMessage::buttonAccept);
    fields.Add("labelButton", &PopupMessage::labelButton);
    fields.Add("icon", &PopupMessage::icon);
}

void PopupMessage::Show(std::string message) {
    Open();
    Instance()->SetText(std::move(message));
}

void PopupMessage::Start() {
    buttonClose->onClick.Add(this, &PopupMessage::OnClose);
    // The accept button, its label and the icon may be missing from a template; the close button
    // and the message label may not.
    if (buttonAccept) buttonAccept->onClick.Add(this, &PopupMessage::OnAccept);
}

void PopupMessage::SetIcon(Asset<Sprite> sprite) {
    if (icon) icon->sprite = std::move(sprite);
}

void PopupMessage::SetLabelButton(std::string text) {
    if (labelButton) labelButton->text = std::move(text);
}

void PopupMessage::OnAccept() {
    // Runs what SetAccept has added, while the dialog is still open.
    onAccept();
    Hide();
}

void PopupMessage::OnClose() {
    onClose();
    Hide();
}

void PopupCommon::Describe(Fields<PopupCommon>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("textDescription", &PopupCommon::textDescription);
    fields.Add("buttonAccept", &PopupCommon::buttonAccept);
    fields.Add("buttonCancel", &PopupCommon::buttonCancel);
}

void PopupCommon::Show(std::string description, Callback onAccept, Callback onCancel) {
    Open();
    PopupCommon& popup = *Instance();
    popup.textDescription->text = std::move(description);
    // Both callbacks are replaced on every showing, so an omitted onCancel clears the one from the
    // previous question.
    popup.onAccept = std::move(onAccept);
    popup.onCancel = std::move(onCancel);
}

void PopupCommon::Start() {
    buttonAccept->onClick.Add(this, &PopupCommon::OnClickButtonAccept);
    buttonCancel->onClick.Add(this, &PopupCommon::OnClickButtonCancel);
}

void PopupCommon::Answer(Callback action) {
    // Cancelling needs no action: a null one just closes the dialog.
    if (action) action();
    Hide();
}

}  // namespace framework
