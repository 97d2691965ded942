#pragma once

#include "framework/prelude.h"

namespace framework {

// Scales its object by the screen's aspect ratio, once each time `doScale` is set.
class UIAspectScaler : public Component {
public:
    static void Describe(Fields<UIAspectScaler>& fields);

    // On the line through the two points, also beyond them.
    static float GetScaleForAspectRatio(float scaleFrom, float scaleTo, float aspectFrom, float aspectTo);

    float aspectFrom = 1.333333f;
    float aspectTo = 1.777777f;
    float scaleFrom = 1;
    float scaleTo = 1.12f;
    bool doScale = true;
    // Removes the component after it has scaled.
    bool destroyAfter = true;

private:
    void Update() override;
};

}  // namespace framework
