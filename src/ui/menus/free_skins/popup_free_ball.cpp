/*
 * Brings the player a step closer to a free ball each time the popup is shown, and lets them claim
 * it when the progress is full. The key of the ball and its progress are kept as JSON in the
 * preferences, so the same ball is pursued across openings. Show loads or renews that record,
 * HandleUI adds the step and animates it, and the end of the animation brings up the unlock
 * button. Watching an ad adds a boost through the same path.
 */
#include "ui/menus/free_skins/popup_free_ball.h"

#include <nlohmann/json.hpp>

#include "economy/shop/shop_manager.h"
#include "engine/storage/preferences.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/h_log.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_config.h"
#include "gameplay/config/game_helper.h"
#include "services/ads/game_services_controller.h"

namespace ui {
namespace {

using economy::ShopManager;
using services::GameServicesController;

constexpr std::string_view kRecordKey = "key_free_ball";
constexpr int kComplete = FreeBallProgressData::kComplete;
constexpr int kBoost = 50;
constexpr float kTweenSeconds = 0.5f;
constexpr float kEarnedScale = 1.5f;

}  // namespace

void PopupFreeBall::Describe(Fields<PopupFreeBall>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("previewSpawn", &PopupFreeBall::previewSpawn);
    fields.Add("buttonSkip", &PopupFreeBall::buttonSkip);
    fields.Add("buttonBoost", &PopupFreeBall::buttonBoost);
    fields.Add("progress", &PopupFreeBall::progress);
    fields.Add("textProgress", &PopupFreeBall::textProgress);
    fields.Add("buttonUnlock", &PopupFreeBall::buttonUnlock);
    fields.Add("panelPreview", &PopupFreeBall::panelPreview);
    fields.Add("buttonUnlockFree", &PopupFreeBall::buttonUnlockFree);
    fields.Add("progressData", &PopupFreeBall::progressData);
    fields.Add("gameConfig", &PopupFreeBall::gameConfig);
}

void PopupFreeBall::Show(Callback onClose) {
    // With no ball to win the popup never opens, but the caller still gets its callback and can go
    // on.
    if (!IsValid()) {
        if (onClose) onClose();
        return;
    }
    Open();
    // The callback must be stored before HandleProgressData, which may hide the popup again and
    // has to find it.
    Instance()->OnClose = std::move(onClose);
    Instance()->HandleProgressData();
}

void PopupFreeBall::Hide() {
    if (!Instance()) return;
    // Killing the tween by its id keeps its completion from acting on a popup that is closing.
    Tweens::Kill(Instance()->object.Id());
    // The callback is taken out before it runs, so a nested or later Hide does not run it twice.
    if (const Callback onClose = std::exchange(Instance()->OnClose, nullptr)) onClose();
    Close();
}

bool PopupFreeBall::IsValid() {
    return ShopManager::BallShop().GetRandomLockedShopItemCoin().has_value();
}

std::optional<FreeBallProgressData> PopupFreeBall::GetProgressData() {
    try {
        const Json record = Json::Parse(Preferences::GetString(kRecordKey), std::string{kRecordKey});
        return FreeBallProgressData{record["key"].Text(), record["progress"].Int()};
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

void PopupFreeBall::ResetProgressData() {
    Preferences::Delete(kRecordKey);
}

void PopupFreeBall::SaveProgressData() const {
    const nlohmann::ordered_json record{{"key", progressData.key}, {"progress", progressData.progress}};
    Preferences::SetString(kRecordKey, record.dump());
}

void PopupFreeBall::Start() {
    buttonUnlockFree->onClick.Add(this, &PopupFreeBall::OnClicUnlockFree);
    buttonSkip->onClick.Add(this, &PopupFreeBall::OnClickSkip);
    buttonBoost->onClick.Add(this, &PopupFreeBall::OnClickBoost);
    buttonUnlock->onClick.Add(this, &PopupFreeBall::OnClickUnlock);
}

void PopupFreeBall::HandleProgressData() {
    const economy::BaseUnlockShop& shop = ShopManager::BallShop();
    std::optional<FreeBallProgressData> record = GetProgressData();
    // A full record is dropped at the next opening even if its ball was not claimed, and so is one
    // whose ball was unlocked elsewhere. Otherwise the same ball goes on.
    if (!record || record->progress >= kComplete || shop.IsItemUnlocked(record->key)) {
        ResetProgressData();
        const std::optional<economy::UnlockShopItem> item = shop.GetRandomLockedShopItemCoin();
        if (!item) {
            HLog::LogError("All item is unlocked...");
            Hide();
            return;
        }
        record = {item->Key, 0};
    }
    progressData = *record;
    templatePreview = shop.GetAssetByKey(progressData.key);
    // The chosen ball is saved at once, so the next opening finds the same one.
    SaveProgressData();
    HandleUI();
}

void PopupFreeBall::HandleUI() {
    // The buttons first reflect the progress before this opening's step; the animation's
    // completion switches them if the step fills the bar.
    SetActiveUnlockState(IsUnlocked());
    IncreaseThenDoProgressAnimation(gameConfig->FreeBallPercentPerTime);
    SetBallPreview();
}

void PopupFreeBall::SetActiveUnlockState(bool isUnlocked) {
    // The remote switch decides how a full bar is claimed: as a gift, where skipping is not
    // offered, or for an ad, where it is.
    const bool isGift = gameplay::BrolvexRemoteConfig::Current().is_enable_free_ball_progress;
    buttonBoost->object.Parent()->SetActive(!isUnlocked);
    buttonUnlock->object.SetActive(isUnlocked && !isGift);
    buttonUnlockFree->object.SetActive(isUnlocked && isGift);
    buttonSkip->object.SetActive(!(isUnlocked && isGift));
}

void PopupFreeBall::IncreaseThenDoProgressAnimation(int increaseValue) {
    const int shown = progressData.progress;
    SetProgressUI(shown);
    // The sum stops at kComplete: a boost of 50 from 20 below it adds only 20.
    progressData.progress = std::clamp(shown + increaseValue, 0, kComplete);
    // Saved before the animation, so closing the popup halfway through loses no progress.
    SaveProgressData();

    // A boost can arrive while the last animation still runs, and two of them would fight over the
    // bar.
    Tweens::Kill(object.Id());
    Animate(this)
        .FromTo<int>(shown, progressData.progress, kTweenSeconds, [this](int value) { SetProgressUI(value); })
        .SetUnscaled()
        .SetId(object.Id())
        .OnComplete([this] {
            // The unlock button waits for the bar to finish, so it does not appear before the
            // player sees the bar full.
            if (!IsUnlocked()) return;
            Animate(this).Scale(panelPreview, kEarnedScale, kTweenSeconds).SetUnscaled();
            SetActiveUnlockState(true);
        });
}

void PopupFreeBall::SetBallPreview() {
    gameplay::GameHelper::SpawnBall(*previewSpawn, templatePreview);
}

void PopupFreeBall::SetProgressUI(int value) {
    // The cast matters, because an integer division would leave the bar empty until the very end.
    progress->fillAmount = static_cast<float>(value) / kComplete;
    textProgress->text = std::to_string(value);
}

void PopupFreeBall::OnClicUnlockFree() {
    // The record is left as it is; the next opening finds its ball unlocked and replaces it.
    ShopManager::BallShop().UnlockItem(progressData.key);
    Hide();
}

void PopupFreeBall::OnClickUnlock() {
    // The paid way ends in the same unlock as the gift, only after the ad's reward.
    GameServicesController::Instance()->ShowReward(this, [this] { OnClicUnlockFree(); });
}

void PopupFreeBall::OnClickBoost() {
    GameServicesController::Instance()->ShowReward(this, [this] { IncreaseThenDoProgressAnimation(kBoost); });
}

}  // namespace ui
