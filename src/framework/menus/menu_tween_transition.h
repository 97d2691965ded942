#pragma once

#include "engine/ui/canvas.h"
#include "framework/menus/menu_transition.h"

namespace framework {

// One property of a target, from its start value to its end value.
template <class Target, class Value>
struct TransitionObject {
    static void Describe(Fields<TransitionObject>& fields) {
        fields.Add("target", &TransitionObject::target);
        fields.Add("start", &TransitionObject::start);
        fields.Add("end", &TransitionObject::end);
        fields.Add("duration", &TransitionObject::duration);
        fields.Add("delay", &TransitionObject::delay);
    }

    Ref<Target> target;
    Value start{};
    Value end{};
    float duration = 0;
    float delay = 0;
};

struct TransitionMoveObject : TransitionObject<LayoutRect, Vec2> {};
struct TransitionScaleObject : TransitionObject<Object, Vec3> {};
struct TransitionAlphaObject : TransitionObject<FadeGroup, float> {
    TransitionAlphaObject() { end = 1; }
};

// A transition that is described by lists of moves, fades and scalings. It doesn't play them: showing and
// hiding complete at once.
class MenuTweenTransition : public MenuTransition {
public:
    static void Describe(Fields<MenuTweenTransition>& fields);

    bool IsIndieUpdate = true;
    std::vector<TransitionMoveObject> moveInObjects, moveOutObjects;
    std::vector<TransitionAlphaObject> alphaInObjects, alphaOutObjects;
    std::vector<TransitionScaleObject> scaleInObjects, scaleOutObjects;

    void Show(Callback onDone) override;
    void Hide(Callback onDone) override;

    // Puts every target of the "in" lists at its start value.
    void StartShowTween();
    void PlayShowTween() {}
    void PlayHideTween() {}
    // The seconds that are left.
    float DoingShowTween() const { return 0; }
    float DoingHideTween() const { return 0; }
    void ClearTransitions();

private:
    void Awake() override { RemoveEmptyTransition(); }

    void RemoveEmptyTransition();
    void RemoveEntries(auto condition);
};

}  // namespace framework
