#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {

// A value along a horizontal track. With no touch target in it, it is a progress bar.
class Slider : public Control, public DragListener {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() { pressScale = 1; }

    // Assigning it tells nobody; SetValue does.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Its fill amount follows the value.
    Ref<Image> fill;
    // It travels across its parent.
    Ref<LayoutRect> handle;
    Event<float> onValueChanged;
    Binding binding;  // "onValueChanged" in a file

    void SetValue(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Arrange() override;
};

}  // namespace engine
