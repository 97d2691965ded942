#include "ui/dialogs/generic_dialog.h"

#include "engine/tween/animate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/audio/audio.h"
#include "framework/globals.h"

namespace ui {
namespace {

constexpr float kHiddenAlpha = 0.0001f;
constexpr float kFadeDelay = 0.03f;

}  // namespace

void GenericDialog::Describe(Fields<GenericDialog>& fields) {
    fields.Add("isBusy", &GenericDialog::isBusy);
    fields.Add("closeWithClickOutside", &GenericDialog::closeWithClickOutside);
    fields.Add("alpha", &GenericDialog::alpha);
    fields.Add("scaleWithAlpha", &GenericDialog::scaleWithAlpha);
}

bool GenericDialog::IsBooting() {
    return Globals::appState == AppState::unknown || Globals::appState == AppState::init;
}

LayoutRect& GenericDialog::layoutRect() {
    if (!ownRect) ownRect = LayoutRect::Of(object);
    return *ownRect;
}

void GenericDialog::Setup() {
    fadeGroup = object.Get<FadeGroup>();
    initialScale = object.LocalScale();
}

void GenericDialog::Prepare() {
    if (!fadeGroup) fadeGroup = object.Get<FadeGroup>();
    if (fadeGroup) SetAlpha(fadeGroup->alpha);
    UpdateActiveState();
}

void GenericDialog::OnEnable() {
    if (IsBooting()) return;
    OnOpen();
    FireDialogEnabledEvent();
}

void GenericDialog::OnDisable() {
    if (!IsBooting()) OnClose();
}

void GenericDialog::SetAlpha(float targetAlpha) {
    alpha = targetAlpha;
    fadeGroup->alpha = alpha;
    if (scaleWithAlpha) object.SetLocalScale(initialScale * alpha);
}

void GenericDialog::UpdateActiveState() {
    object.SetActive(alpha > kHiddenAlpha);
}

void GenericDialog::HeadFor(float targetAlpha) {
    KillTweenAlpha();
    const bool wasLeaving = std::exchange(isLeaving, targetAlpha <= kHiddenAlpha);
    // Called back on its way out, a dialog opens afresh, or it would show what it last did.
    if (wasLeaving && !isLeaving) object.SetActive(false);
    // A second tap on a leaving dialog must not act again.
    fadeGroup->blocksTouches = !isLeaving;
}

void GenericDialog::JumpTo(float targetAlpha) {
    HeadFor(targetAlpha);
    SetAlpha(targetAlpha);
    UpdateActiveState();
}

void GenericDialog::FadeTo(float targetAlpha, float duration) {
    HeadFor(targetAlpha);
    object.SetActive(true);
    tweenAlpha = Animate(this)
                     .To<float>([this] { return alpha; }, [this](float next) { SetAlpha(next); }, targetAlpha,
                                duration)
                     .SetEase(Ease::InSine)
                     .SetDelay(kFadeDelay)
                     .SetUnscaled()
                     .OnComplete([this] { UpdateActiveState(); });
}

void GenericDialog::FadeIn(bool withSound, float duration) {
    FadeTo(1, duration);
    if (withSound) Audio::PlaySoundWindowOpen();
}

void GenericDialog::FadeOut(bool withSound, float duration) {
    FadeTo(0, duration);
    if (withSound) Audio::PlaySoundWindowClose();
}

void GenericDialog::DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration) {
    StopTween(tweenScale);
    target.object.SetLocalScale(Vec3{fromScale});
    tweenScale = Animate(this).Scale(target.object, toScale, duration).SetEase(Ease::OutCubic).SetUnscaled();
}

void GenericDialog::DoAnimationPulseColor(Graphic& target, Color fromColor, Color toColor, float duration) {
    StopTween(tweenColor);
    target.color = fromColor;
    tweenColor =
        Animate(this).Field(target, &Graphic::color, toColor, duration).SetEase(Ease::OutCubic).SetUnscaled();
}

}  // namespace ui
