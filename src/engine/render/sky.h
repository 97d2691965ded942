#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

// The scene's sky: a material of the shader "Skybox", which also gives the light, the ambient and the fog.
// The component sets it as it wakes; each scene starts with the default.
class Sky : public Component {
public:
    static void Describe(Fields<Sky>& fields) { fields.Add("material", &Sky::material); }

    static Asset<Material> Current();
    // Empty for the default, which is the shader's own values.
    static void Set(Asset<Material> material);

protected:
    void Awake() override { Set(material); }

private:
    Asset<Material> material;
};

}  // namespace engine
