#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class FadeGroup;
class Graphic;
class LayoutRect;
}  // namespace engine

namespace ui {

// A panel of the arena game that comes and goes by one alpha value, and is active only while that is above 0.
// It needs a FadeGroup, whose alpha in the file is the panel's first. Its tweens run on real time.
class GenericDialog : public Component {
public:
    using GenericDialogEventHandler = Event<>;

    static constexpr float kOpenSeconds = 0.08f;
    static constexpr float kCloseSeconds = 0.05f;

    // A dialog has filled itself; the lives counter has finished counting up.
    static inline GenericDialogEventHandler DialogEnabledEvent, DialogFinishedUpdatingEvent;

    static void FireDialogEnabledEvent() { DialogEnabledEvent(); }
    static void FireDialogFinishedUpdatingEvent() { DialogFinishedUpdatingEvent(); }

    static void Describe(Fields<GenericDialog>& fields);

    // The modal stack refuses to close a busy dialog.
    bool isBusy = false;
    bool closeWithClickOutside = true;
    float alpha = 1;
    bool scaleWithAlpha = true;

    LayoutRect& layoutRect();
    void SetAlpha(float targetAlpha);

    // Each of these takes over from a fade that is still running.
    virtual void Show() { JumpTo(1); }
    virtual void Hide() { JumpTo(0); }
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(bool withSound = true, float duration = kOpenSeconds);
    void FadeOut(bool withSound = true, float duration = kCloseSeconds);

    void DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration);
    void DoAnimationPulseColor(Graphic& target, Color fromColor, Color toColor, float duration);

protected:
    // True while the interface is being built, when every panel is enabled once and must stay silent.
    static bool IsBooting();

    virtual void Setup();
    virtual void Prepare();
    // A dialog fills itself in the first of these. Neither is called while the interface is being built, and
    // DialogEnabledEvent follows the first.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    void Awake() override { Setup(); }
    void Start() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void JumpTo(float targetAlpha);
    void HeadFor(float targetAlpha);
    void UpdateActiveState();
    void KillTweenAlpha() { StopTween(tweenAlpha); }
    static void StopTween(Tween& tween) { std::exchange(tween, {}).Kill(); }

    Ref<LayoutRect> ownRect;
    Ref<FadeGroup> fadeGroup;
    Vec3 initialScale{1};
    bool isLeaving = false;
    Tween tweenAlpha, tweenScale, tweenColor;
};

}  // namespace ui
