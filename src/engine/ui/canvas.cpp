/*
 * Keeps the list of running canvases and fits each root to its surface. Enabling a canvas lists
 * and arranges it, and disabling takes it off. Nested canvases are listed too, but Roots filters
 * them out and Arrange leaves them alone.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/running_list.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("referenceSize", &Canvas::referenceSize);
    fields.Add("scaling", &Canvas::scaling);
    fields.Add("match", &Canvas::match);
    fields.Add("camera", &Canvas::camera);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots = RunningList<Canvas>();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    std::ranges::sort(roots, {}, &Canvas::Id);
    return roots;
}

// With a camera it is a root even inside another canvas. The search starts at the parent, so it
// can't find the canvas itself.
bool Canvas::IsRoot() const {
    return camera || !object.Parent() || !object.Parent()->GetInParents<Canvas>();
}

// With a surface of 1000 by 2000 and a reference of 500 by 800 the ratios are 2 and 2.5: Expand
// takes 2, Match at 0.5 about 2.24.
float Canvas::ScaleFactor() const {
    if (!referenceSize) return 1;
    const Vec2 ratio = SurfaceSize() / *referenceSize;
    if (scaling == Scaling::Expand) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::SurfaceSize() const {
    if (!camera) return Screen::Size();
    return camera->targetTexture ? camera->targetTexture->Size() : referenceSize.value_or(Screen::Size());
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    RunningList<Canvas>().push_back(this);
    Arrange();
}

void Canvas::OnDisable() {
    Widget::OnDisable();
    std::erase(RunningList<Canvas>(), this);
}

void Canvas::Arrange() {
    if (!IsRoot()) return;
    LayoutRect& layout = GetLayoutRect();
    layout.SetAnchors({});
    layout.SetPivot(Vec2{0.5f});
    // In units, which the world scale set below turns back into the surface's pixels.
    layout.SetSizeDelta(SurfaceSize() / ScaleFactor());
    object.SetPose({SurfaceSize() / 2.f, 0}, {});
    object.SetWorldScale(Vec3{ScaleFactor()});
}

void FadeGroup::Describe(Fields<FadeGroup>& fields) {
    fields.Add("alpha", &FadeGroup::alpha);
    fields.Add("interactable", &FadeGroup::interactable);
    fields.Add("blocksTouches", &FadeGroup::blocksTouches);
}

}  // namespace engine
