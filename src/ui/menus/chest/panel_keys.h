#pragma once

#include "framework/base_behaviour.h"
#include "framework/currency/currency_system.h"

namespace engine {
class Text;
}

namespace ui {

// A row of key icons, of which as many are filled as the player holds.
class PanelKeys : public BaseBehaviour {
public:
    static void Describe(Fields<PanelKeys>& fields);

    void HandleUI();

private:
    void Start() override;
    void OnCurrencyChange(const framework::OnCurrencyChange& change);

    Ref<Object> parent;   // of the icons, each with a child "On"
    Ref<Text> labelKeys;  // optional
    std::vector<Ref<Object>> keys;
};

}  // namespace ui
