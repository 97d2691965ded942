/*
 * Registers six lists of moves, fades and scalings, keeps them free of entries without a target,
 * and can put the "in" targets at their start values. Show and Hide read none of the lists: they
 * record the state and the callback, then hand over to the base class.
 */
#include "framework/menus/menu_tween_transition.h"

namespace framework {

void MenuTweenTransition::Describe(Fields<MenuTweenTransition>& fields) {
    fields.Inherit<MenuTransition>();
    fields.Add("IsIndieUpdate", &MenuTweenTransition::IsIndieUpdate);
    fields.Add("moveInObjects", &MenuTweenTransition::moveInObjects);
    fields.Add("alphaInObjects", &MenuTweenTransition::alphaInObjects);
    fields.Add("scaleInObjects", &MenuTweenTransition::scaleInObjects);
    fields.Add("moveOutObjects", &MenuTweenTransition::moveOutObjects);
    fields.Add("alphaOutObjects", &MenuTweenTransition::alphaOutObjects);
    fields.Add("scaleOutObjects", &MenuTweenTransition::scaleOutObjects);
}

void MenuTweenTransition::Show(Callback onDone) {
    state = MenuTransitionState::Show;
    OnShowDone = std::move(onDone);
    // Runs last, because showing completes at once and the state and callback must already be in
    // place.
    DoShowThings();
}

void MenuTweenTransition::Hide(Callback onDone) {
    state = MenuTransitionState::Hide;
    OnHideDone = std::move(onDone);
    DoHideThings();
}

void MenuTweenTransition::StartShowTween() {
    // The targets are used unchecked, which relies on Awake having dropped the empty entries.
    for (const auto& entry : moveInObjects) entry.target->SetAnchoredPosition(entry.start);
    for (const auto& entry : alphaInObjects) entry.target->alpha = entry.start;
    for (const auto& entry : scaleInObjects) entry.target->SetLocalScale(entry.start);
}

void MenuTweenTransition::RemoveEntries(auto condition) {
    // The lists hold three entry types, so a condition must be generic, as the two lambdas below
    // are.
    const auto removeFrom = [&](auto&... lists) { (std::erase_if(lists, condition), ...); };
    removeFrom(moveInObjects, alphaInObjects, scaleInObjects, moveOutObjects, alphaOutObjects,
               scaleOutObjects);
}

void MenuTweenTransition::ClearTransitions() {
    RemoveEntries([](const auto&) { return true; });
}

void MenuTweenTransition::RemoveEmptyTransition() {
    RemoveEntries([](const auto& entry) { return !entry.target; });
}

}  // namespace framework
