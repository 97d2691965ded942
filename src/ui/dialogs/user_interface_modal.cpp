#include "engine/ui/button.h"
#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/user_interface.h"

// The stack of modal dialogs.
namespace ui {

void UserInterface::OpenModalDialog(Ref<GenericDialog> dialog, bool /*overCurrentDialog*/) {
    scrollLevels->StopHighlightNextLevel();
    currentModalDialogs.push_back(dialog);
    // The top of the stack is also drawn on top, in whatever order the file lists the dialogs.
    dialog->object.SetSiblingIndex(dialog->object.Parent()->ChildCount());
    PlaceOutsideCloser();
    dialog->FadeIn();
}

void UserInterface::CloseModalDialog(bool startHighlight) {
    if (currentModalDialogs.empty() || currentModalDialogs.back()->isBusy) return;
    currentModalDialogs.back()->FadeOut();
    currentModalDialogs.pop_back();
    PlaceOutsideCloser();
    if (currentModalDialogs.empty() && startHighlight) scrollLevels->StartHighlightNextLevel();
}

// Directly beneath the top dialog, where it keeps taps from everything else.
void UserInterface::PlaceOutsideCloser() {
    Object& closer = outsideCloserDialogs->object;
    closer.SetActive(!currentModalDialogs.empty());
    if (currentModalDialogs.empty()) return;

    const GenericDialog& top = *currentModalDialogs.back();
    closer.SetParent(top.object.Parent(), Keep::LocalPose);
    closer.SetSiblingIndex(0);
    closer.SetSiblingIndex(top.object.SiblingIndex() - 1);
    outsideCloserDialogs->SetEnabled(top.closeWithClickOutside);
}

}  // namespace ui
