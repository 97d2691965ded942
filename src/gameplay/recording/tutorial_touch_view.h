#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace gameplay {

// The hint of a swipe: a hand that draws a trail across the screen.
class TutorialTouchView : public Component {
public:
    static void Describe(Fields<TutorialTouchView>& fields);

    void Init();
    // Positions are fractions of the screen. A hint replaces the one before at once.
    void ShowSwipe(Vec2 start, Vec2 end, float duration, bool showHand);

private:
    void OnEnable() override { Init(); }

    void OnSwipeStart();
    void OnSwipeUpdate();
    void OnSwipeEnd();
    void ApplyTrail();
    void Fade(Image& image, float alpha, float seconds);

    Ref<LayoutRect> canvasRect;
    Ref<Image> trailHead, trailTail, hand;
    Vec2 trailInitialSize;
    Tween tween;
    Vec3 prevPosition;
    float speed = 0;
    float angle = 0;  // clockwise from up
    bool showingHand = true;
};

}  // namespace gameplay
