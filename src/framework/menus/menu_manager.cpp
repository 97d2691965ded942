/*
 * Tracks open screens in a menu stack and a dialog list, and ranks them by canvas sorting order,
 * which also decides whether the back key goes to a dialog or to the top menu. Opening gives a
 * screen a new order and notifies the menu it covers; closing dismisses the screen and then turns
 * to what is left. Screens can be destroyed from elsewhere, so emptied references are swept before
 * the lists are used to pick the next screen.
 */
#include "framework/menus/menu_manager.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace framework {
namespace {

int& OrderOf(const Component& screen) {
    return screen.object.Get<Canvas>()->sortingOrder;
}

// A screen that is opened again keeps its old place in the list; only its sorting order changes.
template <class T>
void AddOnce(std::vector<Ref<T>>& screens, T& screen) {
    if (std::ranges::count(screens, Ref{screen}) == 0) screens.push_back(screen);
}

}  // namespace

void MenuManager::Describe(Fields<MenuManager>& fields) {
    fields.Add("mainMenu", &MenuManager::mainMenu);
    fields.Add("isDontDestroyOnLoad", &MenuManager::isDontDestroyOnLoad);
    fields.Add("menuTemplates", &MenuManager::menuTemplates);
    fields.Add("dialogTemplates", &MenuManager::dialogTemplates);
}

const Template& MenuManager::FindTemplate(const std::vector<Template>& templates,
                                          const std::type_info& type) {
    for (const Template& candidate : templates) {
        if (!candidate) continue;
        for (const auto& component : candidate.Root().Components()) {
            // Through a reference, typeid gives the component's actual class, so a template with a
            // class derived from the wanted one doesn't match.
            if (const Component& screen = *component; typeid(screen) == type) return candidate;
        }
    }
    throw MissingReference("No template found for type " + FullTypeName(type));
}

void MenuManager::Awake() {
    // Set before the main menu is made, since code that runs as that menu wakes may ask for
    // Instance.
    instance = this;
    if (isDontDestroyOnLoad) object.KeepAcrossScenes();
    if (mainMenu) OpenMenu(*mainMenu.Instantiate(object)->Get<BaseMenu>());
}

void MenuManager::Update() {
    if (!Input::Keyboard(Key::Back).ended) return;
    ForgetDestroyed();
    if (const Ref<BaseDialog> dialog = CoveringDialog()) {
        dialog->OnBackPressed();
    } else if (const Ref<BaseMenu> menu = TopMenu()) {
        menu->OnBackPressed();
    }
}

void MenuManager::OpenMenu(BaseMenu& menu) {
    ForgetDestroyed();
    OrderOf(menu) = OrderAboveAll(menu);
    if (menu.DisableMenusUnderneath) {
        SetMenusActive(false);
        menu.object.SetActive(true);  // it may be on the stack itself
    }
    // Before the menu is added, so that TopMenu is still the one being covered. A top menu that is
    // opened again gets both calls itself.
    if (const Ref<BaseMenu> covered = TopMenu()) covered->OnMenuBecameInvisible();
    menu.OnMenuBecameVisible();
    AddOnce(menuStack, menu);
    Log::Info("OpenMenu: {}", menu.object.Name());
}

void MenuManager::CloseMenu(BaseMenu& menu) {
    ForgetDestroyed();
    if (menuStack.empty())
        return Log::Error("{0} cannot be closed because menu stack is empty", menu.Class().name);
    if (TopMenu() != Ref{menu})
        return Log::Error("{0} cannot be closed because it is not on top of stack", menu.Class().name);
    CloseTopMenu();
}

void MenuManager::CloseTopMenu() {
    ForgetDestroyed();
    // This refers to the screen itself, not to its stack entry, so it stays valid after the pop.
    BaseMenu& closed = *TopMenu();
    menuStack.pop_back();
    Dismiss(closed, closed.DestroyWhenClosed);

    // Judged after the pop, against the new top menu. Without dialogs that menu is shown; a dialog
    // drawn above it takes precedence and is woken instead; dialogs that all lie below it leave
    // the menu to be revealed.
    if (dialogs.empty()) {
        if (const Ref<BaseMenu> menu = TopMenu()) menu->OnMenuBecameVisible();
        SetMenusActive(true);
    } else if (const Ref<BaseDialog> dialog = CoveringDialog()) {
        dialog->object.SetActive(true);
        dialog->OnDialogBecameVisible();
    } else {
        RevealTopMenu();
    }
}

void MenuManager::OpenDialog(BaseDialog& dialog) {
    if (!dialog.object.Get<Canvas>()) return;
    ForgetDestroyed();
    OrderOf(dialog) = OrderAboveAll(dialog);
    AddOnce(dialogs, dialog);
    if (const Ref<BaseMenu> covered = TopMenu()) covered->OnMenuBecameInvisible();
    dialog.OnDialogBecameVisible();
}

void MenuManager::CloseDialog(BaseDialog& dialog) {
    // A dialog that isn't listed, such as one closed a second time, changes nothing.
    if (std::erase(dialogs, Ref{dialog}) == 0) return;
    Dismiss(dialog, dialog.DestroyWhenClosed);
    ForgetDestroyed();

    if (const Ref<BaseDialog> next = CoveringDialog()) {
        if (next->object.IsActiveSelf()) next->OnDialogBecameVisible();
    } else {
        RevealTopMenu();
    }
}

bool MenuManager::IsDiscarded(const Component& screen) const {
    // Destruction waits for the end of the frame, so a reference to a discarded screen still tests
    // true. Without this check, Open would reuse a screen that is about to vanish.
    return std::ranges::count(discarded, &screen, &Ref<Component>::Get) > 0;
}

Ref<BaseDialog> MenuManager::CoveringDialog() const {
    if (dialogs.empty()) return {};
    const int reference = menuStack.empty() ? OrderOf(*dialogs.front()) : OrderOf(*TopMenu());
    // Searches from the back, so list position wins over order: with the top menu at 5 and dialogs
    // at 3, 7 and 6, the result is the one at 6.
    const auto found = std::find_if(dialogs.rbegin(), dialogs.rend(), [&](const Ref<BaseDialog>& dialog) {
        return OrderOf(*dialog) > reference;
    });
    return found == dialogs.rend() ? nullptr : *found;
}

int MenuManager::OrderAboveAll(const Component& screen) const {
    // The screen's own order counts only while dialogs are open. With dialogs at 3 and 8, the top
    // menu at 5 and the screen at 2, the result is 9.
    int top = dialogs.empty() ? 0 : OrderOf(screen);
    for (const Ref<BaseDialog>& dialog : dialogs) top = std::max(top, OrderOf(*dialog));
    if (const Ref<BaseMenu> menu = TopMenu()) top = std::max(top, OrderOf(*menu));
    return top + 1;
}

void MenuManager::SetMenusActive(bool active) {
    // A copy, since a menu that wakes may open another.
    for (const Ref<BaseMenu>& menu : std::vector(menuStack.rbegin(), menuStack.rend())) {
        menu->object.SetActive(active);
        // Menus below this one were switched off when it opened. With A, B and C stacked and only
        // B hiding others, the walk touches C and B and leaves A alone.
        if (menu->DisableMenusUnderneath) return;
    }
}

void MenuManager::RevealTopMenu() {
    SetMenusActive(true);
    if (const Ref<BaseMenu> menu = TopMenu()) menu->OnMenuBecameVisible();
}

void MenuManager::Dismiss(Component& screen, bool destroy) {
    if (!destroy) return screen.object.SetActive(false);
    // Recorded so that IsDiscarded can tell it from a live screen; the entry goes in a later
    // sweep, once the reference has emptied.
    discarded.push_back(screen);
    screen.object.Destroy();
}

void MenuManager::ForgetDestroyed() {
    // A reference to a destroyed object equals an empty one, so erasing the empty value removes
    // them all.
    std::erase(menuStack, Ref<BaseMenu>{});
    std::erase(dialogs, Ref<BaseDialog>{});
    std::erase(discarded, Ref<Component>{});
}

}  // namespace framework
