/*
 * Draws the camera's picture through up to two materials: contrast and brightness first, into a
 * temporary texture, then the colour effect into the destination.
 */
#include "gameplay/camera/effects.h"

#include "engine/render/graphics.h"

namespace gameplay {
namespace {

const char* ShaderName(Effects::Fx type) {
    switch (type) {
        case Effects::Fx::greyscale: return "Hidden/Greyscale";
        case Effects::Fx::sepia: return "Hidden/Sepia";
        default: return "Hidden/Negative";
    }
}

}  // namespace

void Effects::Describe(Fields<Effects>& fields) {
    fields.Add("on", &Effects::on);
    fields.Add("contrast", &Effects::contrast);
    fields.Add("brightness", &Effects::brightness);
    fields.Add("effectType", &Effects::effectType);
    fields.Add("styleStrength", &Effects::styleStrength);
}

void Effects::Start() {
    if (const Asset<Shader> cAndB = Shader::Find("Hidden/Contrast&Brightness")) {
        cb = std::make_shared<Material>(cAndB);
    } else {
        // With no shader cb stays null, so OnRenderImage would skip the first pass even if the
        // component were enabled again.
        DisableFx();
        Log::Error("Some of the shaders are not supproted on this platform");
    }
}

void Effects::SetFx(Fx type) {
    effectType = type;
    const Asset<Shader> shader = Assets::Load<Shader>(ShaderName(type));
    // OnDisable drops the material, so it may have to be made again here.
    if (!gMat) gMat = std::make_shared<Material>(shader);
    gMat->SetShader(shader);
}

void Effects::OnRenderImage(const Asset<RenderTexture>& source, const Asset<RenderTexture>& destination) {
    // Other code may write effectType directly, as GameMainCamera does. Applying it for each
    // picture picks that up, and ensures that gMat exists below.
    SetFx(effectType);
    Asset<RenderTexture> picture = source;
    if (on && cb) {
        picture = RenderTexture::Temporary(source->Width(), source->Height());
        cb->SetFloat("_Cont", 2 * contrast);
        cb->SetFloat("_Bright", brightness / 175);
        Graphics::Blit(source, picture, *cb);
    }
    gMat->SetFloat("_Strength", styleStrength);
    Graphics::Blit(picture, destination, *gMat);
}

}  // namespace gameplay
