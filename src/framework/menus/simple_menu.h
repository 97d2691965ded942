#pragma once

#include "framework/menus/dialog.h"

namespace framework {

// A dialog that anyone may show and hide: the base of every screen of the main game. Its template goes into
// the list of assets/ui/menus/menu_manager.json.
template <class T>
class SimpleMenu : public Dialog<T> {
public:
    static void Show() { Dialog<T>::Open(); }
    static void Hide() { Dialog<T>::Close(); }
};

}  // namespace framework
