#pragma once

#include "framework/prelude.h"

namespace framework {

enum class MenuTransitionState { None, Show, Hide };

// Plays the states "Show" and "Hide" of its object's animator, on real time. A transition that the other
// interrupts never completes.
class MenuTransition : public Component {
public:
    static void Describe(Fields<MenuTransition>& fields) { fields.Add("state", &MenuTransition::state); }

    Callback OnShowDone;
    Callback OnHideDone;
    MenuTransitionState state = MenuTransitionState::None;

    virtual void Show(Callback onDone);
    // The screen ignores taps from now until it is shown again, so that a double tap acts once.
    virtual void Hide(Callback onDone);

    void DoEndTransitionThings() { state = MenuTransitionState::None; }

protected:
    void Awake() override;

    void DoShowThings() { Complete(MenuTransitionState::Show, OnShowDone); }
    void DoHideThings() { Complete(MenuTransitionState::Hide, OnHideDone); }

private:
    using Step = void (MenuTransition::*)();

    void PlayAnimation(std::string_view name, Step onDone);
    Routine IEPLayAnimation(Step onDone);
    void Complete(MenuTransitionState expected, Callback onDone);
    void SetInteractable(bool interactable);
};

// Hears of the end of each state of its object's animator, and does nothing about it.
class MenuAnimationStateMachine : public Component {
    void Awake() override;
    void OnStateExit(const std::string& /*state*/) {}
};

}  // namespace framework
