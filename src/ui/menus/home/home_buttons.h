#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/base_behaviour.h"

namespace engine {
class Material;
}

namespace ui {

// Hides its button when the shop is switched off remotely.
class ButtonShop : public Component {
    void Start() override;
};

// Unrolls the settings panel, and rolls it up again.
class ButtonSettings : public Component {
public:
    static void Describe(Fields<ButtonSettings>& fields);

    void OnClick();
    void DoRotateIcon(float target);

private:
    void Start() override;

    void SetOpen(bool open);

    Ref<Image> panel;
    Ref<Image> icon;
    bool isOn = false;
    Ref<FadeGroup> canvasGroup;
};

// Steps through the skies, and remembers the choice.
class ButtonFreeSkyBox : public BaseBehaviour {
public:
    static void Describe(Fields<ButtonFreeSkyBox>& fields);

    // The seasonal level keeps its own sky, and an index outside the list changes nothing.
    void TrySetSkyBox(int index) const;

private:
    void Start() override;

    void OnClick();

    std::vector<Asset<Material>> skyboxs;
    int id = 0;
};

// An older sky button, which hides itself.
class ButtonChangeSkyBox : public Component {
public:
    static void Describe(Fields<ButtonChangeSkyBox>& fields);

private:
    void Start() override { object.SetActive(false); }

    std::vector<Asset<Material>> skyboxs;
    int id = 0;
};

// A name for screens to carry; it does nothing.
class ButtonGiftBox : public Component {};

// Shows or hides its part of the home screen by a remote switch, a moment after the screen starts.
class RemoteActivator : public Component {
private:
    void Start() final { StartRoutine(Apply()); }
    virtual bool IsSwitchedOn() const = 0;

    Routine Apply();
};

// For the panel at the bottom.
class HomeBottomPanelActivator : public RemoteActivator {
    bool IsSwitchedOn() const override;
};

// For the buttons that give rewards.
class ButtonRewardHomeActivator : public RemoteActivator {
    bool IsSwitchedOn() const override;
};

}  // namespace ui
