#pragma once

#include "framework/menus/menu_manager.h"

namespace framework {

// The base of a stacked menu of class T. A class that overrides Awake calls this one too.
template <class T>
class Menu : public BaseMenu {
public:
    // The live menu of this class, open or not.
    static Ref<T> Instance() { return instance; }

    void OnMenuBecameVisible() override {}
    void OnMenuBecameInvisible() override {}
    void OnBackPressed() override {}

protected:
    static void Open() {
        MenuManager& manager = *MenuManager::Instance();
        if (!instance || manager.IsDiscarded(*instance)) manager.CreateInstance<T>();
        instance->object.SetActive(true);
        manager.OpenMenu(*instance);
    }
    static void Close() {
        if (instance) MenuManager::Instance()->CloseMenu(*instance);
    }

    void Awake() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

}  // namespace framework
