#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "framework/prelude.h"

namespace gameplay {

// Recolours a camera's picture, optionally after changing its contrast and brightness.
class Effects : public Component, public ImageEffect {
public:
    enum class Fx { greyscale, sepia, negative };

    static void Describe(Fields<Effects>& fields);

    // Switches the pass for contrast and brightness. A contrast of 0.5 and a brightness of 0 change nothing.
    bool on = true;
    float contrast = 0.5f;
    float brightness = 0;
    Fx effectType = Fx::greyscale;
    // From 0, none of the effect, to 1.
    float styleStrength = 0;

    void SetFx(Fx type);
    void EnableFx() { SetEnabled(true); }
    void DisableFx() { SetEnabled(false); }

    bool ChangesImage() const override { return on || styleStrength != 0; }
    void OnRenderImage(const Asset<RenderTexture>& source, const Asset<RenderTexture>& destination) override;

private:
    void Start() override;
    void OnDisable() override { gMat = nullptr; }

    Asset<Material> gMat;  // the colour pass
    Asset<Material> cb;    // contrast and brightness
};

}  // namespace gameplay
