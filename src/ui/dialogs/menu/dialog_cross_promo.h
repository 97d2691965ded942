#pragma once

#include "engine/core/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

// Advertises another game: daily for four showings, then every three days, and once more after Go was
// pressed.
class DialogCrossPromo : public GenericDialog {
public:
    static void Describe(Fields<DialogCrossPromo>& fields);

    static bool WillShow();
    // Notes that Go was pressed, here or on the map, and opens the store.
    static void TakeAction();
    static int GetShownCountBeforeAction();
    static int GetShownCountAfterAction();
    static DateTime GetLastShown();
    static bool WasActionTaken();
    // Gives a Go button its label, and the width to hold it.
    static void LabelButton(LayoutRect& button, Text& label);

    void OnButtonGo();

private:
    static constexpr char ppKeyShownCountBeforeAction[] = "CrossPromoShownCountBeforeAction";
    static constexpr char ppKeyShownCountAfterAction[] = "CrossPromoShownCountAfterAction";
    static constexpr char ppKeyLastShown[] = "CrossPromoLastShown";
    static constexpr char ppKeyActionTaken[] = "CrossPromoActionTaken";

    void OnOpen() override;
    void OnClose() override { buttonGo->interactable = false; }

    Ref<Button> buttonGo;
    Ref<Text> buttonGoLabel;
    Ref<LayoutRect> buttonGoRT;
};

}  // namespace ui
