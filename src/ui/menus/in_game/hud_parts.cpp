/*
 * Fades parts of the play screen in, all through one helper that restarts the group's alpha from 0
 * and brings it to 1 in one second.
 */
#include "ui/menus/in_game/hud_parts.h"

#include "engine/tween/animate.h"
#include "gameplay/game_manager.h"

namespace ui {
namespace {

void FadeIn(FadeGroup& group) {
    group.alpha = 0;
    Animate(group).Field(group, &FadeGroup::alpha, 1, 1).SetUnscaled();
}

}  // namespace

void UITextCoin::Describe(Fields<UITextCoin>& fields) {
    fields.Add("duration", &UITextCoin::duration);
    fields.Add("label", &UITextCoin::label);
}

void ButtonSkipFadeIn::Start() {
    canvasGroup = object.Get<FadeGroup>();
    canvasGroup->alpha = 0;
    // Full transparency alone doesn't stop clicks, so the button is also switched off until
    // Enable.
    canvasGroup->interactable = false;
    // Unlike a routine, this isn't lost when the button is hidden meanwhile.
    Invoke(&ButtonSkipFadeIn::Enable, gameplay::GameManager::Instance()->GameConfig->DelayShowSkip);
}

// The button can be clicked as soon as the fade begins, not when it ends.
void ButtonSkipFadeIn::Enable() {
    FadeIn(*canvasGroup);
    canvasGroup->interactable = true;
}

void UIFadeIn::Describe(Fields<UIFadeIn>& fields) {
    fields.Add("canvasGroup", &UIFadeIn::canvasGroup);
}

void UIFadeIn::Awake() {
    canvasGroup = canvasGroup ? object.Get<FadeGroup>() : object.GetOrAdd<FadeGroup>();
}

void UIFadeIn::OnEnable() {
    if (canvasGroup) FadeIn(*canvasGroup);
}

}  // namespace ui
