#include "ui/dialogs/effects/fade_to_black.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "framework/singletons.h"

namespace ui {

void FadeToBlack::Describe(Fields<FadeToBlack>& fields) {
    fields.Add("alpha", &FadeToBlack::alpha);
}

Ref<FadeToBlack> FadeToBlack::GetInstance() {
    if (!FindInstance(instance, "FadeToBlack") && !parentObject) {
        parentObject = Object::Create("Quad");
        parentObject->Add<MeshRenderer>()->SetMesh(Assets::Load<Mesh>("meshes/quad"));
    }
    return instance;
}

void FadeToBlack::Start() {
    renderer = object.Get<Renderer>();
    initColor = renderer->OwnMaterial().GetColor();
    renderer->SetEnabled(false);
}

void FadeToBlack::FadeTo(float target, float duration, Ease ease) {
    if (alpha == target) return;
    tweenAlpha.Kill();
    tweenAlpha =
        Animate(this).FromTo(alpha, target, duration, [this](float value) { SetAlpha(value); }).SetEase(ease);
}

void FadeToBlack::SetAlpha(float value) {
    alpha = value;
    UpdateAlpha();
}

void FadeToBlack::UpdateAlpha() {
    renderer->SetEnabled(alpha != 0);
    if (alpha != 0) renderer->OwnMaterial().SetColor(Material::kMainColor, initColor.WithAlpha(alpha));
}

}  // namespace ui
