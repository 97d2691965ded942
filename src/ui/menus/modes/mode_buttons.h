#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/menus/simple_menu.h"
#include "gameplay/config/game_static.h"

namespace ui {

// Shows its object only while story mode is switched on remotely.
class ButtonModeActivator : public Component {
    void Start() override;
};

// The way back from story mode, shown only there.
class ButtonModeCasual : public Component {
public:
    void OnClick();
    void ResetToNormalMode();

private:
    void Start() override;
};

// The way into story mode: locked at first, then open pack by pack for a rewarded ad.
class ButtonModeStory : public BaseBehaviour {
public:
    static void Describe(Fields<ButtonModeStory>& fields);

    void HandleLevelCapStory();
    void SetActiveIcons();
    void OnClick();
    void PlayStoryMode();

private:
    void Start() override;

    Ref<Object> iconLock;
    Ref<Graphic> imageEffect;  // grey while locked
    Ref<Object> iconAd, iconFree;
    Ref<Text> label;
    bool isLocked = false;
};

// Enters a special mode at once.
class ButtonCustomMode : public Component {
public:
    static void Describe(Fields<ButtonCustomMode>& fields);

    void OnClickButton();

private:
    void Start() override { object.Get<Button>()->onClick.Add(this, &ButtonCustomMode::OnClickButton); }

    gameplay::CustomMode mode = gameplay::CustomMode::Normal;
};

// Tells at which level story mode opens.
class MenuLockByLevel : public SimpleMenu<MenuLockByLevel> {
public:
    static void Describe(Fields<MenuLockByLevel>& fields);
    // With the level's index, from 0.
    static void Show(int levelCap);

private:
    void Start() override { buttonClose->onClick.Add(this, Hide); }

    Ref<Text> label;
    Ref<Button> buttonClose;
};

}  // namespace ui
