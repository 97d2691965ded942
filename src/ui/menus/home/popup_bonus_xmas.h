#pragma once

#include "engine/ui/button.h"
#include "framework/menus/simple_menu.h"

namespace ui {

// Offers the seasonal level for a rewarded ad.
class PopupBonusXmas : public SimpleMenu<PopupBonusXmas> {
public:
    static void Describe(Fields<PopupBonusXmas>& fields);

    void OnClickPlay();
    void OnClickSkip() { Hide(); }

private:
    void Start() override;

    Ref<Button> buttonPlay, buttonSkip;
};

}  // namespace ui
