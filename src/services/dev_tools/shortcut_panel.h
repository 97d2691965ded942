#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace services {

// A developers' panel of shortcuts that its toggle opens, and that closes when a shortcut is pressed, so that
// what the shortcut opened is in view.
class ShortcutPanel : public Component {
public:
    static void Describe(Fields<ShortcutPanel>& fields) { fields.Add("toggle", &ShortcutPanel::toggle); }

private:
    void Start() override {
        for (const Ref<Button>& button : object.GetAllInChildren<Button>(Search::IncludeInactive))
            button->onClick.Add(this, [this] { toggle->SetOn(false); });
    }

    Ref<Toggle> toggle;
};

}  // namespace services
