#pragma once

#include "ui/dialogs/generic_dialog.h"

namespace ui {

// Asks for a rating in the store. AskForRating decides when.
class DialogRateOurApp : public GenericDialog {
public:
    static void Describe(Fields<DialogRateOurApp>& fields);

    void OnButtonRate();
    void OnButtonDontAskAgain();

private:
    void OnOpen() override;
};

}  // namespace ui
