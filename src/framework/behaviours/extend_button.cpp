#include "framework/behaviours/extend_button.h"

#include "engine/tween/animate.h"
#include "framework/audio/sound_manager.h"

namespace framework {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.25f;

}  // namespace

void ExtendButton::Describe(Fields<ExtendButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("IsEnableScaleAnimation", &ExtendButton::IsEnableScaleAnimation);
    fields.Add("IsSoundOnClick", &ExtendButton::IsSoundOnClick);
    fields.Add("soundClick", &ExtendButton::soundClick);
}

void ExtendButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    ScaleTo(kPressedScale, kPressSeconds);
}

void ExtendButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    DoResetScale();
}

void ExtendButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    DoResetScale();
}

// A button that is hidden under the finger never hears of the release.
void ExtendButton::OnDisable() {
    Button::OnDisable();
    if (isShrunk) DoResetScale();
}

void ExtendButton::OnClickButton() {
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!IsSoundOnClick || !manager) return;
    if (soundClick) {
        manager->PlaySound(soundClick);
    } else {
        manager->PlaySoundDefaultButtonClick();
    }
}

void ExtendButton::DoResetScale() {
    ScaleTo(1, kReleaseSeconds);
}

void ExtendButton::ScaleTo(float scale, float seconds) {
    if (!IsEnableScaleAnimation) return;
    isShrunk = scale < 1;
    Tweens::Kill(Id());
    Animate(this).Scale(object, scale, seconds).SetEase(Ease::InOutCubic).SetUnscaled().SetId(Id());
}

}  // namespace framework
