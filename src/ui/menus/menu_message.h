#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// A text with a button that closes it.
class MenuMessage : public SimpleMenu<MenuMessage> {
public:
    static void Describe(Fields<MenuMessage>& fields);
    static void Show(std::string message);

    void OnClickClose() { Hide(); }

private:
    void Start() override { buttonClose->onClick.Add(this, &MenuMessage::OnClickClose); }

    Ref<Text> labelMessage;
    Ref<Button> buttonClose;
};

}  // namespace ui
