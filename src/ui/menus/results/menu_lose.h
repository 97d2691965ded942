#pragma once

#include "engine/ui/button.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// Follows the last life: offers more for a rewarded ad and, after a moment, a fresh start.
class MenuLose : public SimpleMenu<MenuLose> {
public:
    static void Describe(Fields<MenuLose>& fields);

    void OnClickRefill();
    void OnClickRestart();

private:
    void Start() override;
    void OnDisable() override;

    Ref<Button> buttonRefill, buttonRestart;
};

}  // namespace ui
