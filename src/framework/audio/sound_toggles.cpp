/*
 * Connects switches in the interface to the sound manager's stored volumes. Each switch first
 * shows whether its volume is above 0, then gets the actions that a later change runs.
 */
#include "framework/audio/sound_toggles.h"

#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"

namespace framework {
namespace {

// The state comes before the actions, so that showing it stores nothing.
void Bind(const Object& object, bool isOn, void (SoundManager::*setActive)(bool)) {
    const Ref<ToggleStatusUI> toggleSound = object.Get<ToggleStatusUI>();
    toggleSound->SetToggle(isOn);
    toggleSound->Init([setActive] { (*SoundManager::Instance().*setActive)(true); },
                      [setActive] { (*SoundManager::Instance().*setActive)(false); });
}

}  // namespace

void ToggleStatusUI::Awake() {
    object.Get<Toggle>()->onValueChanged.Add(this, &ToggleStatusUI::OnToggleChange);
}

void ToggleStatusUI::Init(Callback onEnable, Callback onDisable) {
    onToggleEnable = std::move(onEnable);
    onToggleDisable = std::move(onDisable);
}

// Goes through the same Toggle that OnToggleChange listens to.
void ToggleStatusUI::SetToggle(bool enable) {
    object.Get<Toggle>()->SetOn(enable);
}

void ToggleStatusUI::OnToggleChange(bool enable) {
    // Both callbacks are empty until Init, so an earlier change runs nothing.
    if (const Callback action = enable ? onToggleEnable : onToggleDisable) action();
}

// A stored volume of 0.3 shows as on; switching off and on again makes it 1.
void ToggleSound::Start() {
    Bind(object, !SoundManager::Instance()->IsSoundMute(), &SoundManager::SetActiveSound);
}

void ToggleMusic::Start() {
    Bind(object, !SoundManager::Instance()->IsMusicMute(), &SoundManager::SetActiveMusic);
}

}  // namespace framework
