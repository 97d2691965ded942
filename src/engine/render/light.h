#pragma once

#include "engine/scene/component.h"

namespace engine {

// Aims the one directional light along its object's forward axis, and tints it. The light's own colour is the
// sky's, and so is its direction while no Light is enabled.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    // The one enabled last, or empty.
    static Ref<Light> Current();

    Color color = Color::White();
    float intensity = 1;
    // The share of the light that a shadow takes away; at 0 no shadows are drawn.
    float shadowStrength = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
