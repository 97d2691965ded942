/*
 * Shows one skin, handed in by the caller, that an ad can unlock. Show stores the item and the
 * callback on the instance, then draws the preview; both buttons end in Hide, unlock by way of the
 * reward callback. Hide runs the stored callback, then closes.
 */
#include "ui/menus/free_skins/popup_free_ball_no_progress.h"

#include "engine/ui/button.h"
#include "gameplay/config/game_helper.h"
#include "services/ads/game_services_controller.h"

namespace ui {

using services::GameServicesController;

void PopupFreeBallNoProgress::Describe(Fields<PopupFreeBallNoProgress>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("previewSpawn", &PopupFreeBallNoProgress::previewSpawn);
    fields.Add("buttonSkip", &PopupFreeBallNoProgress::buttonSkip);
    fields.Add("buttonUnlock", &PopupFreeBallNoProgress::buttonUnlock);
    fields.Add("unlockShopItem", &PopupFreeBallNoProgress::unlockShopItem);
}

// Open comes first because the lines after it need an instance, and the item must be stored before
// HandleUI, whose preview reads it.
void PopupFreeBallNoProgress::Show(const economy::UnlockShopItem& unlockItem, Callback onClose) {
    Open();
    Instance()->unlockShopItem = unlockItem;
    Instance()->OnClose = std::move(onClose);
    Instance()->HandleUI();
}

void PopupFreeBallNoProgress::Hide() {
    if (!Instance()) return;
    // The callback is taken out before it runs, so a nested Hide can't run it twice.
    if (const Callback onClose = std::exchange(Instance()->OnClose, nullptr)) onClose();
    Close();
}

void PopupFreeBallNoProgress::Start() {
    GameServicesController::Instance()->HideBanner();
    GameServicesController::Instance()->HideNative();
    buttonSkip->onClick.Add(this, &PopupFreeBallNoProgress::OnClickSkip);
    buttonUnlock->onClick.Add(this, &PopupFreeBallNoProgress::OnClickUnlock);
}

void PopupFreeBallNoProgress::SetBallPreview() {
    gameplay::GameHelper::SpawnBall(*previewSpawn, unlockShopItem.GetAsset());
}

void PopupFreeBallNoProgress::OnClickUnlock() {
    GameServicesController::Instance()->ShowReward(this, [this] {
        unlockShopItem.UnlockItem();
        Hide();
    });
}

}  // namespace ui
