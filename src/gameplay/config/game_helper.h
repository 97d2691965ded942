#pragma once

#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "framework/prelude.h"

namespace gameplay {

// The easing curves as imported element data names them.
enum class CurveType {
    Null = -1,
    Zero,
    Linear,
    Cosine,
    Sine,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
};

// Small operations that the main game's screens and elements share.
class GameHelper {
public:
    // Puts the skin in place of whatever `parent` holds.
    static Ref<Object> SpawnBall(Object& parent, const Template& skinTemplate);
    // Does nothing without an object.
    static void SetActive(Ref<Object> object, bool shown);
    // Shows the stored index, which after a win is the number of the level just won.
    static std::string GetCurrentLevelLabel();
    static Ease GetEase(CurveType curve);
};

}  // namespace gameplay
