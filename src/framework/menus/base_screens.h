#pragma once

#include "framework/base_behaviour.h"

namespace framework {

// A full screen on the menu manager's stack. Its object carries a canvas.
class BaseMenu : public Component {
public:
    static void Describe(Fields<BaseMenu>& fields) {
        fields.Add("DestroyWhenClosed", &BaseMenu::DestroyWhenClosed);
        fields.Add("DisableMenusUnderneath", &BaseMenu::DisableMenusUnderneath);
    }

    // Otherwise it is deactivated, and used again.
    bool DestroyWhenClosed = true;
    bool DisableMenusUnderneath = true;

    virtual void OnMenuBecameVisible() = 0;
    virtual void OnMenuBecameInvisible() = 0;
    virtual void OnBackPressed() = 0;
};

// A screen that opens over whatever is shown. Its object carries a canvas.
class BaseDialog : public BaseBehaviour {
public:
    static void Describe(Fields<BaseDialog>& fields) {
        fields.Add("DestroyWhenClosed", &BaseDialog::DestroyWhenClosed);
        fields.Add("IsTopOverAll", &BaseDialog::IsTopOverAll);
    }

    // Otherwise it is deactivated, and used again.
    bool DestroyWhenClosed = true;
    bool IsTopOverAll = false;

    virtual void OnDialogBecameVisible() = 0;
    virtual void OnBackPressed() = 0;
};

}  // namespace framework
