#pragma once

#include "engine/ui/button.h"
#include "framework/menus/simple_menu.h"

namespace services {

// Asks for one to five stars. Five lead on to the store's review sheet, and any answer ends the asking.
class PopupRate : public SimpleMenu<PopupRate> {
public:
    static void Describe(Fields<PopupRate>& fields);

    // Unless the player has answered before.
    static void Show();
    static void ShowNoCapping() { SimpleMenu::Show(); }

    // Chooses the stars up to this one, once the intro is over.
    void ActiveStars(int index);
    void OnClickSubmit() { OnClickRate(); }
    void OnClickRate();
    void OnClickCancel() { Hide(); }

private:
    void Start() override;

    void PlayIntro();
    // From `first` up to but without `end`; the others go out.
    void LightStars(int first, int end);
    void SetSubmitActive(bool active);

    Ref<Button> buttonCancel;
    Ref<Button> buttonSubmit;
    std::vector<Ref<Button>> buttonStars;  // the first child of each is its lit picture
    int starsClaimed = 0;
    bool isInited = false;
    std::vector<Ref<Object>> starActives;
};

// A plainer way to ask, whose button opens the game's store page. Closing it counts as an answer too.
class MenuRate : public SimpleMenu<MenuRate> {
public:
    static void Describe(Fields<MenuRate>& fields);

    // Unless the player has answered before.
    static void Show();

    void OnRate();
    void OnClose();

private:
    void Start() override;

    Ref<Button> buttonRate;
    Ref<Button> buttonClose;
};

}  // namespace services
