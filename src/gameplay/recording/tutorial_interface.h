#pragma once

#include "framework/prelude.h"

namespace gameplay {

class TutorialRecordControl;
class TutorialTouchView;

// The way to the tutorial overlay, "Tutorial Canvas". In a scene without one, its functions do nothing.
class TutorialInterface : public Component {
public:
    static void Describe(Fields<TutorialInterface>& fields);
    static Ref<TutorialInterface> GetInstance();

    // Positions are fractions of the screen.
    static void ShowSwipe(Vec2 start, Vec2 end, float duration, bool showHand);
    static void SetActive(bool active, bool showControls, bool refreshRecord);
    // Plays the present level's tutorial.
    static void Play();
    static void StopAll();

private:
    void Start() override { GetInstance(); }

    static inline Ref<TutorialInterface> instance;

    Ref<TutorialTouchView> touchView;
    Ref<TutorialRecordControl> recordControl;
};

}  // namespace gameplay
