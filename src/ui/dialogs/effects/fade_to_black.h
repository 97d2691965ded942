#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace ui {

// Fades a quad in the world, which is drawn only while its alpha is above 0.
class FadeToBlack : public Component {
public:
    static void Describe(Fields<FadeToBlack>& fields);
    // Empty in a scene without an object "FadeToBlack"; a plain quad is then made, once.
    static Ref<FadeToBlack> GetInstance();

    void FadeIn(float duration, Ease ease) { FadeTo(1, duration, ease); }
    void FadeOut(float duration, Ease ease) { FadeTo(0, duration, ease); }
    void SetAlpha(float value);

    float alpha = 0;

private:
    void Start() override;
    void FadeTo(float target, float duration, Ease ease);
    void UpdateAlpha();

    static inline Ref<FadeToBlack> instance;
    static inline Ref<Object> parentObject;

    Tween tweenAlpha;
    Color initColor;
    Ref<Renderer> renderer;
};

}  // namespace ui
