/*
 * Keeps a slider's value and its looks in step. Presses and drags become values through SetValue,
 * which limits them and tells listeners, while Arrange derives the fill and the handle's place
 * from the present value, however it was set.
 */
#include "engine/ui/slider.h"

#include <utility>

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("value", &Slider::value);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    fields.Add("fill", &Slider::fill);
    fields.Add("handle", &Slider::handle);
    fields.Add("onValueChanged", &Slider::binding);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(wholeNumbers ? RoundToInt(newValue) : newValue, minValue, maxValue);
    // The value is stored before anyone is told, so listeners read the new one; an unchanged value
    // tells nobody.
    if (std::exchange(value, newValue) == newValue) return;
    binding();
    onValueChanged(newValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    LayoutRect& track = handle ? LayoutRect::Of(*handle->object.Parent()) : GetLayoutRect();
    // On a track from -50 to 50, a finger at 20 is 0.7 of the way, so limits of 0 and 10 give 7.
    const float x = track.object.InverseTransformPoint({event.position, 0}).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, x)));
}

void Slider::Arrange() {
    if (fill) fill->fillAmount = NormalizedValue();
    if (!handle) return;
    Anchors anchors = handle->GetAnchors();
    anchors.min.x = anchors.max.x = NormalizedValue();
    handle->SetPivot(Vec2{0.5f});
    handle->SetAnchors(anchors);
}

}  // namespace engine
