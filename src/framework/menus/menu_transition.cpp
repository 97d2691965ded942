/*
 * Plays a show or hide animation and calls the matching action once the animation's length has
 * passed. The state field names the transition in force, and starting another replaces both the
 * state and the waiting routine.
 */
#include "framework/menus/menu_transition.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"

namespace framework {

void MenuTransition::Awake() {
    // Matches the real-time wait in IEPLayAnimation, so that the animation and its completion stay
    // together when game time is slowed or paused.
    object.Get<Animator>()->unscaledTime = true;
}

void MenuTransition::Show(Callback onDone) {
    state = MenuTransitionState::Show;
    OnShowDone = std::move(onDone);
    SetInteractable(true);
    PlayAnimation("Show", &MenuTransition::DoShowThings);
}

void MenuTransition::Hide(Callback onDone) {
    state = MenuTransitionState::Hide;
    OnHideDone = std::move(onDone);
    SetInteractable(false);
    PlayAnimation("Hide", &MenuTransition::DoHideThings);
}

void MenuTransition::PlayAnimation(std::string_view name, Step onDone) {
    object.Get<Animator>()->Play(name);
    // Ends the earlier wait. In a quick Show, Hide, Show, the first wait would otherwise find the
    // state Show again and complete the last transition too early.
    StopAllRoutines();
    StartRoutine(IEPLayAnimation(onDone));
}

Routine MenuTransition::IEPLayAnimation(Step onDone) {
    co_await RealSeconds{object.Get<Animator>()->CurrentLength()};
    (this->*onDone)();
}

// The action is taken by value, since it may start a transition that replaces the stored callback
// while it is still running.
void MenuTransition::Complete(MenuTransitionState expected, Callback onDone) {
    if (state != expected) return;
    // First, since the action may start the next transition.
    DoEndTransitionThings();
    if (onDone) onDone();
}

void MenuTransition::SetInteractable(bool interactable) {
    if (const Ref<FadeGroup> group = object.Get<FadeGroup>()) group->interactable = interactable;
}

void MenuAnimationStateMachine::Awake() {
    object.Get<Animator>()->stateExited.Add(this, &MenuAnimationStateMachine::OnStateExit);
}

}  // namespace framework
