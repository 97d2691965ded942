#pragma once

#include "engine/ui/button.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// Holds the game until the player goes on or goes home.
class MenuPause : public SimpleMenu<MenuPause> {
public:
    static void Describe(Fields<MenuPause>& fields);
    static void Show();

    void OnClickResume();
    void OnClickMainMenu();

private:
    void Start() override;

    Ref<Button> buttonResume, buttonMainMenu;
};

}  // namespace ui
