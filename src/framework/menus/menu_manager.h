#pragma once

#include "engine/scene/template.h"
#include "framework/menus/base_screens.h"

namespace framework {

// Owns a scene's screens: makes them from templates, draws each new one on top, and routes the back key.
class MenuManager : public Component {
public:
    static void Describe(Fields<MenuManager>& fields);

    static Ref<MenuManager> Instance() { return instance; }

    // Opened as the manager wakes.
    Template mainMenu;
    bool isDontDestroyOnLoad = false;
    std::vector<Template> menuTemplates;
    std::vector<Template> dialogTemplates;

    // The first template whose root has exactly that class. Throws MissingReference when none has.
    template <class T>
    const Template& GetTemplate() const {
        return FindTemplate(menuTemplates, typeid(T));
    }
    template <class T>
    const Template& GetDialogTemplate() const {
        return FindTemplate(dialogTemplates, typeid(T));
    }
    template <class T>
    void CreateInstance() {
        GetTemplate<T>().Instantiate(object);
    }
    template <class T>
    void CreateDialog() {
        GetDialogTemplate<T>().Instantiate(object);
    }

    void OpenMenu(BaseMenu& menu);
    // Only logs an error unless it is the top one.
    void CloseMenu(BaseMenu& menu);
    // Throws when there is none.
    void CloseTopMenu();
    // Also brings an open dialog to the front.
    void OpenDialog(BaseDialog& dialog);
    void CloseDialog(BaseDialog& dialog);

    // True for a screen that was closed in this frame and is about to be destroyed.
    bool IsDiscarded(const Component& screen) const;

private:
    static const Template& FindTemplate(const std::vector<Template>& templates, const std::type_info& type);

    void Awake() override;
    void Update() override;

    Ref<BaseMenu> TopMenu() const { return menuStack.empty() ? nullptr : menuStack.back(); }
    // The last dialog that is drawn over the top menu or, without one, over the first dialog.
    Ref<BaseDialog> CoveringDialog() const;
    int OrderAboveAll(const Component& screen) const;
    // From the top down, as far as the first menu that hides those under it.
    void SetMenusActive(bool active);
    void RevealTopMenu();
    void Dismiss(Component& screen, bool destroy);
    // A screen that something else has destroyed counts as closed.
    void ForgetDestroyed();

    static inline Ref<MenuManager> instance;

    std::vector<Ref<BaseMenu>> menuStack;  // the newest last
    std::vector<Ref<BaseDialog>> dialogs;  // in order of first opening
    std::vector<Ref<Component>> discarded;
};

}  // namespace framework
