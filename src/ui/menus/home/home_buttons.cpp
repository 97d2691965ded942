/*
 * Runs the small buttons and switches of the home screen: the shop button, the settings panel, the
 * sky button and the parts shown by remote config. The settings button keeps its state in isOn and
 * drives panel, fade and icon from it. The sky button keeps an index in Preferences, read at start
 * and written at each click.
 */
#include "ui/menus/home/home_buttons.h"

#include "engine/render/sky.h"
#include "engine/storage/preferences.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/h_log.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "gameplay/config/game_counter.h"
#include "gameplay/config/game_static.h"
#include "services/ads/game_services_controller.h"

namespace ui {
namespace {

constexpr float kUnrollSeconds = 0.25f;
constexpr std::string_view kSkyKey = "current_sky_box_id";

}  // namespace

using namespace gameplay;

void ButtonShop::Start() {
    if (!BrolvexRemoteConfig::Current().IsEnableButtonShop) object.SetActive(false);
}

void ButtonSettings::Describe(Fields<ButtonSettings>& fields) {
    fields.Add("panel", &ButtonSettings::panel);
    fields.Add("icon", &ButtonSettings::icon);
    fields.Add("isOn", &ButtonSettings::isOn);
}

void ButtonSettings::Start() {
    canvasGroup = panel->object.Get<FadeGroup>();
    panel->fillAmount = canvasGroup->alpha = 0;
    // Sets the group's flags as well as isOn, so the first click opens the panel whatever isOn
    // held before.
    SetOpen(false);
    object.Get<Button>()->onClick.Add(this, &ButtonSettings::OnClick);
}

void ButtonSettings::OnClick() {
    SoundManager::Instance()->PlaySoundDefaultButtonClick();
    SetOpen(!isOn);
    // A second click within the 0.25 seconds would otherwise leave the old tweens pulling against
    // the new ones.
    Tweens::KillAllOf(*this);
    Animate(this).Field(*panel, &Image::fillAmount, isOn, kUnrollSeconds).SetUnscaled().OnUpdate([this] {
        // What lies on the panel comes and goes with it.
        canvasGroup->alpha = panel->fillAmount;
    });
    DoRotateIcon(isOn ? 180 : 0);
}

// A closed panel must not take touches, as it is still there when faded out.
void ButtonSettings::SetOpen(bool open) {
    canvasGroup->interactable = canvasGroup->blocksTouches = isOn = open;
}

void ButtonSettings::DoRotateIcon(float target) {
    if (!icon) return;
    const Vec3 angles = icon->object.LocalEulerAngles();
    Animate(this).LocalRotate(icon->object, {angles.x, angles.y, target}, kUnrollSeconds).SetUnscaled();
}

void ButtonFreeSkyBox::Describe(Fields<ButtonFreeSkyBox>& fields) {
    fields.Add("skyboxs", &ButtonFreeSkyBox::skyboxs);
    fields.Add("id", &ButtonFreeSkyBox::id);
}

void ButtonFreeSkyBox::Start() {
    // With no skies the click listener is never added, so OnClick can rely on a list that isn't
    // empty.
    if (skyboxs.empty()) return;
    id = Preferences::GetInt(kSkyKey);
    TrySetSkyBox(id);
    object.Get<Button>()->onClick.Add(this, &ButtonFreeSkyBox::OnClick);
}

void ButtonFreeSkyBox::TrySetSkyBox(int index) const {
    if (GameStatic::CurrentMode != CustomMode::Normal) return;
    if (index < 0 || index >= std::ssize(skyboxs)) return HLog::LogError("There is no such sky");
    Sky::Set(skyboxs[index]);
}

void ButtonFreeSkyBox::OnClick() {
    if (GameCounter::Instance().IsThemeOverAd())
        services::GameServicesController::Instance()->ShowAdInterstitial();
    // Wraps round and mends a bad stored index: with three skies 0, 1, 2 lead to 1, 2, 0, and a
    // stored 7 or -1 leads to 0.
    id = id >= 0 && id < std::ssize(skyboxs) - 1 ? id + 1 : 0;
    TrySetSkyBox(id);
    Preferences::SetInt(kSkyKey, id);
}

void ButtonChangeSkyBox::Describe(Fields<ButtonChangeSkyBox>& fields) {
    fields.Add("skyboxs", &ButtonChangeSkyBox::skyboxs);
    fields.Add("id", &ButtonChangeSkyBox::id);
}

// The switch is read after the wait, so a config value that changes during the delay still counts.
Routine RemoteActivator::Apply() {
    co_await Seconds{GameStatic::DELAY_REMOTE_SET_ACTIVE};
    object.SetActive(IsSwitchedOn());
}

bool HomeBottomPanelActivator::IsSwitchedOn() const {
    return BrolvexRemoteConfig::Current().is_enable_home_bottom_pannel;
}

bool ButtonRewardHomeActivator::IsSwitchedOn() const {
    return BrolvexRemoteConfig::Current().is_enable_home_reward_buttons;
}

}  // namespace ui
