/*
 * Pairs a dialog's transition with the menu manager's records: opening registers the dialog at
 * once, while closing waits for the hide animation to end.
 */
#include "framework/menus/dialog.h"

#include "engine/ui/canvas.h"

namespace framework {
namespace {

constexpr int kTopOverAllOrder = 30000;

}  // namespace

void TransitionDialog::Present() {
    object.SetActive(true);
    MenuManager::Instance()->OpenDialog(*this);
    if (menuTransition) menuTransition->Show(nullptr);
    // After OpenDialog, which assigns an order of its own and would overwrite this one.
    if (IsTopOverAll) object.Get<Canvas>()->sortingOrder = kTopOverAllOrder;
}

void TransitionDialog::Withdraw() {
    if (!menuTransition) return MenuManager::Instance()->CloseDialog(*this);
    menuTransition->Hide([this] {
        OnCompleteClose();
        MenuManager::Instance()->CloseDialog(*this);
    });
}

}  // namespace framework
