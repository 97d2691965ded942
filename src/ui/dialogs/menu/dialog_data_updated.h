#pragma once

#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

// Tells how many bonus points newer economy settings bring, and applies the settings as it opens.
class DialogDataUpdated : public GenericDialog {
public:
    static void Describe(Fields<DialogDataUpdated>& fields);

    void OnButtonOk();

private:
    void OnOpen() override;

    Ref<Text> textQuantity, infoLine2;
};

}  // namespace ui
