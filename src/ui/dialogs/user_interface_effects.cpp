/*
 * Drives the interface's visual effects, mostly as tweens on unscaled time, so a changed time
 * scale does not slow them. Tweens that can be interrupted are kept in members, and a new fade or
 * highlight kills the one before it. The black screen's alpha is also a signal: the routines that
 * enter and leave a level wait for it to become opaque before they swap what lies beneath. The top
 * menu's fade starts from the alpha last applied, so it can turn round halfway without a jump.
 */
#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/rewards/button_notifications.h"
#include "ui/dialogs/user_interface.h"

// The black screen, the dialogs' backdrop, the top menu's fade, the highlight and the checkpoint label.
namespace ui {
namespace {

// In alpha per second: a full fade from 1 to 0 takes 1 / 5 = 0.2 seconds.
constexpr float kTopMenuFadeSpeed = 5;

}  // namespace

void UserInterface::FadeBlackScreen(float alpha, float duration) {
    const Color target = blackScreen->color.WithAlpha(alpha);
    const auto settle = [this, target] {
        blackScreen->color = target;
        // At zero alpha the image is switched off, not kept as an invisible layer.
        blackScreen->SetEnabled(target.a != 0);
    };
    // A zero duration applies the colour at once, so a caller can set the alpha from which its
    // next fade starts.
    if (duration == 0) return settle();

    StopFadeBlackScreen();
    // One that is still waiting would undo this fade, under whoever waits for it.
    delayedBlackFade.Stop();
    // An earlier fade to zero left the image disabled, and without this the new fade would not be
    // seen.
    blackScreen->SetEnabled(true);
    tweenFadeBlackScreen = Animate(this)
                               .Field(*blackScreen, &Image::color, target, duration)
                               .SetEase(Ease::Linear)
                               .SetUnscaled()
                               .OnComplete(settle);
}

void UserInterface::FadeBlackScreenDelayed(float alpha, float duration, float delay) {
    delayedBlackFade = StartRoutine(FadeBlackScreenDelayedCo(alpha, duration, delay));
}

// Even without a delay the fade starts no sooner than the end of the next frame. It has to stay
// the last step, because a fade with a duration stops delayedBlackFade, which is the handle of
// this very routine.
Routine UserInterface::FadeBlackScreenDelayedCo(float alpha, float duration, float delay) {
    if (delay > 0) co_await Seconds{delay};
    co_await NextFrame{};
    co_await EndOfFrame{};
    FadeBlackScreen(alpha, duration);
}

void UserInterface::ShowLoading(float fadeDuration, float alpha) {
    FadeBlackScreen(alpha, fadeDuration);
    loadingImage->object.SetActive(true);
}

void UserInterface::HideLoading(float fadeDuration) {
    FadeBlackScreen(0, fadeDuration);
    loadingImage->object.SetActive(false);
}

void UserInterface::ShowInGameDarken(Delegate<> call, float alpha) {
    Button& backdrop = *outsideCloserInGame;
    backdrop.object.SetActive(true);
    backdrop.object.Get<Image>()->color.a = alpha;
    backdrop.SetEnabled(static_cast<bool>(call));
    // The backdrop is shared by successive callers, so the previous call is dropped before the new
    // one is added.
    backdrop.onClick.Clear();
    if (call) backdrop.onClick.Add(std::move(call));
}

void UserInterface::HideInGameDarken() {
    outsideCloserInGame->SetEnabled(false);
    outsideCloserInGame->onClick.Clear();
    outsideCloserInGame->object.SetActive(false);
}

void UserInterface::OnScrollingFinish() {
    if (scrollLevels->IsArenaCrossPromoFullyVisible()) return FadeOutTopMenu();
    FadeInTopMenu();
}

void UserInterface::FadeOutTopMenu() {
    SetTopMenuInteractable(false);
    FadeTopMenu(0, kTopMenuFadeSpeed);
}

void UserInterface::FadeInTopMenu() {
    SetTopMenuInteractable(true);
    FadeTopMenu(1, kTopMenuFadeSpeed);
}

void UserInterface::FadeTopMenu(float alpha, float speed) {
    // The duration follows the distance left: from 0.5 to 1 at speed 5 it is 0.1 seconds.
    const float duration = std::abs(alpha - alphaTopMenu) / speed;
    if (duration == 0) return SetTopMenuAlpha(alpha);
    StopFadeTopMenu();
    tweenFadeTopMenu =
        Animate(this)
            .FromTo(alphaTopMenu, alpha, duration, [this](float next) { SetTopMenuAlpha(next); })
            .SetEase(Ease::Linear)
            .SetUnscaled();
}

void UserInterface::SetTopMenuAlpha(float alpha) {
    alphaTopMenu = alpha;
    const auto fadeWithoutShrinking = [alpha](GenericDialog& panel) {
        panel.scaleWithAlpha = false;
        panel.SetAlpha(alpha);
    };
    for (DisplayCounter* counter : Counters()) fadeWithoutShrinking(*counter);
    fadeWithoutShrinking(*buttonNotifications);
    for (const Ref<Button>& button : {buttonMusic, buttonSound, buttonHelp})
        button->object.Get<FadeGroup>()->alpha = alpha;
}

void UserInterface::SetTopMenuInteractable(bool interactable) {
    for (const Ref<Button>& button : {buttonMusic, buttonSound, buttonHelp, buttonNotifications->button})
        button->interactable = interactable;
}

// scaleTo is a factor on scaleInit, not a scale of its own. With 1.2 and 1, each loop rests at 1
// for a second, then eases from 1.2 back to 1 in half a second.
void UserInterface::StartHighlighting(Ref<LayoutRect> targetRect, float scaleTo, float scaleInit) {
    StopHighlighting(scaleInit);
    highlightRect = targetRect;
    SetHightlightScale(scaleInit);
    const Animate animate{this};
    const auto scale = [this](float next) { SetHightlightScale(next); };
    highlightSequence =
        animate.InSequence()
            .AppendInterval(1)
            .Append(animate.FromTo(scaleInit * scaleTo, scaleInit, 0.5f, scale).SetEase(Ease::OutCubic))
            .InsertCallback(0, [scale, scaleInit] { scale(scaleInit); })
            .SetLoops(Tween::kForever)
            .SetUnscaled();
}

void UserInterface::StopHighlighting(float scaleInit) {
    std::exchange(highlightSequence, {}).Kill();
    // The scale is restored while highlightRect still names the old target. Cleared first, it
    // would leave that target stuck at whatever size the pulse had reached.
    SetHightlightScale(scaleInit);
    highlightRect = {};
}

void UserInterface::SetHightlightScale(float scale) {
    if (highlightRect) highlightRect->object.SetLocalScale(Vec3{scale});
}

void UserInterface::ShowCheckpointLabel() {
    constexpr Vec2 kStart{0, 300}, kEnd{0, 400};
    constexpr float kSeconds = 0.6f;
    Text& label = *labelCheckpoint;
    const auto moveTo = [this](Vec2 position) {
        labelCheckpoint->GetLayoutRect().SetAnchoredPosition(position);
    };
    label.object.SetActive(true);
    label.SetEnabled(true);
    label.object.SetLocalScale(Vec3{0.25f});
    // The previous showing faded the colour to zero, so alpha starts afresh here.
    label.color.a = 1;
    moveTo(kStart);

    const Animate animate{this};
    animate.Scale(label.object, 1, kSeconds).SetEase(Ease::OutSine).SetUnscaled().OnComplete([this] {
        labelCheckpoint->SetEnabled(false);
    });
    // The fade runs from 0.3 to 0.55 seconds, so the text is gone just before the scale tween ends
    // at 0.6 and disables it.
    animate.Field(label, &Text::color, label.color.WithAlpha(0), 0.25f)
        .SetDelay(0.3f)
        .SetEase(Ease::OutSine)
        .SetUnscaled();
    animate.FromTo(kStart, kEnd, kSeconds, moveTo).SetEase(Ease::Linear).SetUnscaled();
}

}  // namespace ui
