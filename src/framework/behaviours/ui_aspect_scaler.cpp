#include "framework/behaviours/ui_aspect_scaler.h"

#include <utility>

#include "engine/core/application.h"

namespace framework {

void UIAspectScaler::Describe(Fields<UIAspectScaler>& fields) {
    fields.Add("aspectFrom", &UIAspectScaler::aspectFrom);
    fields.Add("aspectTo", &UIAspectScaler::aspectTo);
    fields.Add("scaleFrom", &UIAspectScaler::scaleFrom);
    fields.Add("scaleTo", &UIAspectScaler::scaleTo);
    fields.Add("doScale", &UIAspectScaler::doScale);
    fields.Add("destroyAfter", &UIAspectScaler::destroyAfter);
}

float UIAspectScaler::GetScaleForAspectRatio(float scaleFrom, float scaleTo, float aspectFrom,
                                             float aspectTo) {
    return LerpUnclamped(scaleFrom, scaleTo, (Screen::Aspect() - aspectFrom) / (aspectTo - aspectFrom));
}

void UIAspectScaler::Update() {
    if (!std::exchange(doScale, false)) return;
    object.SetLocalScale(Vec3{GetScaleForAspectRatio(scaleFrom, scaleTo, aspectFrom, aspectTo)});
    if (destroyAfter) Remove();
}

}  // namespace framework
