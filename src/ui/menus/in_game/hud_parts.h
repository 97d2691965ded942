#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace ui {

// The icon of one life. Its first child is the look of a life that is left.
class UILive : public Component {
public:
    void SetActive(bool enable) { uiAvailable->SetActive(enable); }

private:
    void Awake() override { uiAvailable = object.Child(0); }

    Ref<Object> uiAvailable;
};

// A floating "+5" that removes itself.
class UITextCoin : public Component {
public:
    static void Describe(Fields<UITextCoin>& fields);

    void SetText(int value) { label->text = fmt::format("+{}", value); }

private:
    void Start() override { object.DestroyAfter(duration); }

    float duration = 2;
    Ref<Text> label;
};

// A button that fades in only after the game's skip delay.
class ButtonSkipFadeIn : public Component {
public:
    void Enable();

private:
    void Start() override;

    Ref<FadeGroup> canvasGroup;
};

// A panel that fades in whenever it is shown.
class UIFadeIn : public Component {
public:
    static void Describe(Fields<UIFadeIn>& fields);

private:
    void Awake() override;
    void OnEnable() override;

    Ref<FadeGroup> canvasGroup;
};

}  // namespace ui
