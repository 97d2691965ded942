#pragma once

#include "framework/prelude.h"

namespace framework {

// Turns the changes of the toggle on its object into one of two actions.
class ToggleStatusUI : public Component {
public:
    Callback onToggleEnable;
    Callback onToggleDisable;

    void Init(Callback onEnable, Callback onDisable);
    void SetToggle(bool enable);

private:
    void Awake() override;
    void OnToggleChange(bool enable);
};

// Binds its object's toggle to the volume of the effects.
class ToggleSound : public Component {
    void Start() override;
};

// Binds its object's toggle to the volume of the music.
class ToggleMusic : public Component {
    void Start() override;
};

}  // namespace framework
