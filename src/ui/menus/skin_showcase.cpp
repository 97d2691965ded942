#include "ui/menus/skin_showcase.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace ui {
namespace {

// The picture only ever grows, and in steps, so that a panel that pops up doesn't need a new one each frame.
constexpr int kSizeStep = 128;

}  // namespace

void SkinShowcase::Describe(Fields<SkinShowcase>& fields) {
    fields.Add("stage", &SkinShowcase::stage);
    fields.Add("camera", &SkinShowcase::camera);
    fields.Add("stagePosition", &SkinShowcase::stagePosition);
}

void SkinShowcase::LateUpdate() {
    stage->SetPosition(stagePosition);
    stage->SetWorldScale(Vec3{1});

    const int shownSide = RoundToInt(LayoutRect::Of(object).WorldRect().Size().y);
    if (camera->targetTexture && camera->targetTexture->Height() >= shownSide) return;
    const int side = (shownSide / kSizeStep + 1) * kSizeStep;
    camera->targetTexture = RenderTexture::Create(side, side);
    camera->SetEnabled(true);
    const Ref<Image> view = object.Get<Image>();
    view->texture = camera->targetTexture;
    view->SetEnabled(true);
}

}  // namespace ui
