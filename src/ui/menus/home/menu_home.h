#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/behaviours/ui_toucher.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// The first screen of every play, over the waiting level. A touch anywhere but on a button starts the play.
class MenuHome : public SimpleMenu<MenuHome> {
public:
    static void Describe(Fields<MenuHome>& fields);
    // "关卡 7", or the title of a bonus level.
    static std::string LevelTitle();

    void OnTouchPlay();
    void OnClickShop();
    void OnClickXmasMode();

private:
    void Start() override;

    Ref<Button> buttonShop;
    Ref<Text> labelLevel;
    Ref<UIToucher> toucherPlayGame;
    Ref<Button> buttonXmasMode;
};

}  // namespace ui
