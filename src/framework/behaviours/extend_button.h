#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace framework {

// A button that clicks, and shrinks while it is pressed.
class ExtendButton : public Button {
public:
    static void Describe(Fields<ExtendButton>& fields);

    // The tween takes the place of a plain button's shrinking.
    ExtendButton() { pressScale = 1; }

    bool IsEnableScaleAnimation = true;
    bool IsSoundOnClick = true;
    // In place of the sound manager's default click.
    Asset<AudioClip> soundClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void Start() override { onClick.Add(this, &ExtendButton::OnClickButton); }
    void OnDisable() override;

private:
    void OnClickButton();
    void DoResetScale();
    void ScaleTo(float scale, float seconds);

    bool isShrunk = false;
};

}  // namespace framework
