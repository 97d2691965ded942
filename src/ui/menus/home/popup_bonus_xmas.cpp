/*
 * Wires the two buttons of the seasonal offer. Play asks for a rewarded ad and passes the switch
 * to the seasonal mode as its callback, while skip just hides the popup.
 */
#include "ui/menus/home/popup_bonus_xmas.h"

#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"

namespace ui {

void PopupBonusXmas::Describe(Fields<PopupBonusXmas>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonPlay", &PopupBonusXmas::buttonPlay);
    fields.Add("buttonSkip", &PopupBonusXmas::buttonSkip);
}

void PopupBonusXmas::Start() {
    buttonPlay->onClick.Add(this, &PopupBonusXmas::OnClickPlay);
    buttonSkip->onClick.Add(this, &PopupBonusXmas::OnClickSkip);
}

void PopupBonusXmas::OnClickPlay() {
    services::GameServicesController::Instance()->ShowReward(
        this, [] { gameplay::GameManager::Instance()->ChangeToXmasMode(); });
}

}  // namespace ui
