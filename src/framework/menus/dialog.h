#pragma once

#include "framework/menus/menu_manager.h"
#include "framework/menus/menu_transition.h"

namespace framework {

// The part of a Dialog that is the same for every class: opening and closing through its transition.
class TransitionDialog : public BaseDialog {
public:
    void OnDialogBecameVisible() override {}
    void OnBackPressed() override {}

protected:
    // When the hiding transition has ended, just before the dialog closes. Never without a transition.
    virtual void OnCompleteClose() {}

    void Awake() override { menuTransition = object.Get<MenuTransition>(); }

    Ref<MenuTransition> menuTransition;

private:
    template <class>
    friend class Dialog;

    void Present();
    void Withdraw();
};

// The base of a dialog of class T. A class that overrides Awake calls this one too.
template <class T>
class Dialog : public TransitionDialog {
public:
    // The live dialog of this class, open or not.
    static Ref<T> Instance() { return instance; }

protected:
    // Throws MissingReference when the scene's manager has no template of this class.
    static void Open() {
        MenuManager& manager = *MenuManager::Instance();
        if (!instance || manager.IsDiscarded(*instance)) manager.CreateDialog<T>();
        instance->TransitionDialog::Present();
    }
    static void Close() {
        if (instance) instance->TransitionDialog::Withdraw();
    }

    void Awake() override {
        instance = static_cast<T*>(this);
        TransitionDialog::Awake();
    }

private:
    static inline Ref<T> instance;
};

}  // namespace framework
