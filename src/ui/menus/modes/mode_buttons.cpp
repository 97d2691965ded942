/*
 * Lets the player move between casual, story and Xmas play; each way in stores the mode first and
 * then restarts the game. The casual and story buttons hide themselves in the mode they lead to.
 * The story button has three gates in a fixed order: the remote switch, the level cap, and the
 * lock of the current pack, which a rewarded ad opens.
 */
#include "ui/menus/modes/mode_buttons.h"

#include "framework/h_log.h"
#include "gameplay/game_manager.h"
#include "gameplay/progress/game_save_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"

namespace ui {

using namespace gameplay;
using services::GameAnalyticsController;
using services::GameServicesController;

void ButtonModeActivator::Start() {
    // Decided once at Start, so a config that changes later doesn't show or hide this object.
    object.SetActive(BrolvexRemoteConfig::Current().is_enable_story_mode);
}

void ButtonModeCasual::Start() {
    if (GameModeManager::Instance().CurrentMode == ModeTypes::Casual) return object.SetActive(false);
    object.Get<Button>()->onClick.Add(this, &ButtonModeCasual::OnClick);
}

void ButtonModeCasual::OnClick() {
    GameAnalyticsController::Instance()->LogEvent("CLICK_MODE_CASUAL");
    ResetToNormalMode();
}

void ButtonModeCasual::ResetToNormalMode() {
    GameModeManager::Instance().SetMode(ModeTypes::Casual);
    GameManager::Instance()->RestartGame();
}

void ButtonModeStory::Describe(Fields<ButtonModeStory>& fields) {
    fields.Add("iconLock", &ButtonModeStory::iconLock);
    fields.Add("imageEffect", &ButtonModeStory::imageEffect);
    fields.Add("iconAd", &ButtonModeStory::iconAd);
    fields.Add("iconFree", &ButtonModeStory::iconFree);
    fields.Add("label", &ButtonModeStory::label);
    fields.Add("isLocked", &ButtonModeStory::isLocked);
}

void ButtonModeStory::Start() {
    if (GameModeManager::Instance().CurrentMode == ModeTypes::Story01) return object.SetActive(false);
    // Has to come before SetActiveIcons, which reads the isLocked set here.
    HandleLevelCapStory();
    object.Get<Button>()->onClick.Add(this, &ButtonModeStory::OnClick);
    SetActiveIcons();
}

void ButtonModeStory::HandleLevelCapStory() {
    // The cap is the first level index that opens the mode: with a cap of 5, index 4 is locked and
    // index 5 is not. Casual progress counts, whichever mode is being played.
    isLocked = GameSaveManager::Instance().GetLevelId(ModeTypes::Casual) <
               BrolvexRemoteConfig::Current().min_level_unlock_story_mode;
    // The effect may be left unassigned, unlike the icons, which are used without a check.
    if (isLocked && imageEffect) imageEffect->grey = true;
}

// Exactly one icon shows: the lock below the level cap, otherwise the free icon for an open pack
// or the ad icon for a closed one. This matches what OnClick will do.
void ButtonModeStory::SetActiveIcons() {
    const bool isOpen = GameModeManager::Instance().IsCurrentPackUnlocked();
    iconLock->SetActive(isLocked);
    iconFree->SetActive(!isLocked && isOpen);
    iconAd->SetActive(!isLocked && !isOpen);
}

void ButtonModeStory::OnClick() {
    const BrolvexRemoteConfig config = BrolvexRemoteConfig::Current();
    if (!config.is_enable_story_mode) return;
    if (isLocked) {
        GameAnalyticsController::Instance()->LogEvent("CLICK_MODE_STORY_LOCK");
        return MenuLockByLevel::Show(config.min_level_unlock_story_mode);
    }
    if (GameModeManager::Instance().IsCurrentPackUnlocked()) return PlayStoryMode();
    // Logged only on the way to an ad; with an open pack the method has already returned.
    GameAnalyticsController::Instance()->LogEvent("CLICK_MODE_STORY");
    GameServicesController::Instance()->ShowReward(this, [this] {
        GameModeManager& modes = GameModeManager::Instance();
        modes.UnlockStoryPack(modes.GetCurrentPack());
        PlayStoryMode();
    });
}

void ButtonModeStory::PlayStoryMode() {
    HLog::Log("Go To Story mode");
    GameModeManager::Instance().SetMode(ModeTypes::Story01);
    GameManager::Instance()->RestartGame();
}

void ButtonCustomMode::Describe(Fields<ButtonCustomMode>& fields) {
    fields.Add("mode", &ButtonCustomMode::mode);
}

void ButtonCustomMode::OnClickButton() {
    // Only Xmas has an effect, so a button left at the default Normal ignores its taps.
    if (mode != CustomMode::Xmas) return;
    GameStatic::CurrentMode = CustomMode::Xmas;
    GameManager::Instance()->RestartGame();
}

void MenuLockByLevel::Describe(Fields<MenuLockByLevel>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("label", &MenuLockByLevel::label);
    fields.Add("buttonClose", &MenuLockByLevel::buttonClose);
}

void MenuLockByLevel::Show(int levelCap) {
    Open();
    // The index is turned into the number players see: a cap of 5 reads "LEVEL 6". Adding in 64
    // bits keeps even the largest int from overflowing.
    Instance()->label->text = fmt::format("UNLOCK ON\n LEVEL {}", std::int64_t{levelCap} + 1);
}

}  // namespace ui
