/*
 * Draws the player's key count as a label and a row of icons, once at the start and again whenever
 * the key currency changes.
 */
#include "ui/menus/chest/panel_keys.h"

#include "economy/game_currency.h"
#include "engine/ui/text.h"
#include "framework/events/event_manager.h"

namespace ui {

using economy::GameCurrency;

void PanelKeys::Describe(Fields<PanelKeys>& fields) {
    fields.Add("parent", &PanelKeys::parent);
    fields.Add("labelKeys", &PanelKeys::labelKeys);
}

void PanelKeys::Start() {
    // The icons must be collected before the first HandleUI, which walks them.
    keys = parent->Children();
    HandleUI();
    EventManager::Instance().AddListener(EventDelegate{this, &PanelKeys::OnCurrencyChange}, OnObjectDestroy);
}

void PanelKeys::HandleUI() {
    const int held = CurrencySystem::GetCurrency(GameCurrency::KEY);
    if (labelKeys) labelKeys->text = fmt::format("{} 把钥匙", held);
    // With 2 keys held, icons 0 and 1 are on and the rest off; more keys than icons simply fills
    // the row.
    for (int i = 0; i < std::ssize(keys); ++i) keys[i]->FindChild("On")->SetActive(i < held);
}

void PanelKeys::OnCurrencyChange(const framework::OnCurrencyChange& change) {
    if (change.type == GameCurrency::KEY) HandleUI();
}

}  // namespace ui
