/*
 * Opens the message dialog and only then sets its text, because the label is reached through the
 * menu's instance.
 */
#include "ui/menus/menu_message.h"

namespace ui {

void MenuMessage::Describe(Fields<MenuMessage>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("labelMessage", &MenuMessage::labelMessage);
    fields.Add("buttonClose", &MenuMessage::buttonClose);
}

void MenuMessage::Show(std::string message) {
    Open();
    Instance()->labelMessage->text = std::move(message);
}

}  // namespace ui
