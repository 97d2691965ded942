/*
 * Converts an alignment and offset on the screen into a world position on a plane through the
 * object, or through its reference collider, at right angles to the z axis. Update sets that
 * plane, measures the object in pixels and then moves it, in this order, because the position
 * draws on both the plane and the pixel size. After the first placement the object rests until
 * doUpdate is set, except while authoring.
 */
#include "ui/dialogs/layout/screen_anchor.h"

#include "engine/core/application.h"
#include "engine/scene/field_types.h"
#include "engine/scene/world.h"

namespace ui {

void ScreenAnchor::Describe(Fields<ScreenAnchor>& fields) {
    fields.Add("camera", &ScreenAnchor::camera);
    fields.Add("H_align", &ScreenAnchor::H_align);
    fields.Add("H_offset", &ScreenAnchor::H_offset);
    fields.Add("H_units", &ScreenAnchor::H_units);
    fields.Add("V_align", &ScreenAnchor::V_align);
    fields.Add("V_offset", &ScreenAnchor::V_offset);
    fields.Add("V_units", &ScreenAnchor::V_units);
    fields.Add("doUpdate", &ScreenAnchor::doUpdate);
    fields.Add("referenceCollider", &ScreenAnchor::referenceCollider);
}

void ScreenAnchor::Update() {
    // Without a camera the flags stay set, so the placement is still due once there is one.
    if (!camera || !(doUpdate || firstUpdate || object.world.IsAuthoring())) return;
    // A collider's box is known without enabling it.
    projPlane = {{0, 0, -1}, (referenceCollider ? referenceCollider->object : object).Position()};
    UpdateScreenSize();
    UpdatePosition();
    doUpdate = firstUpdate = false;
    if (referenceCollider) referenceCollider->SetEnabled(false);
}

// Measures along the world's x and y axes through the middle of the box, from one side to the
// other.
void ScreenAnchor::UpdateScreenSize() {
    const Bounds box = GetSpriteBounds();
    const auto across = [&](Vec3 half) { return ScreenDistance(box.center - half, box.center + half); };
    spriteScreenWidth = across(kRight * box.Extents().x);
    spriteScreenHeight = across(kUp * box.Extents().y);
}

void ScreenAnchor::UpdatePosition() {
    object.SetPosition(GetSpritePosition(H_align, H_units, H_offset, V_align, V_units, V_offset));
}

// On a screen 1000 wide, right alignment is 2 halves, or pixel 1000. An offset of -0.5 in
// SpriteUnits for an object 200 pixels wide takes off 100, so its middle is at 900 and its edge
// meets the screen's.
Vec3 ScreenAnchor::GetSpritePosition(HAlign h_align, OffsetUnits h_units, float h_offset, VAlign v_align,
                                     OffsetUnits v_units, float v_offset) const {
    const Vec2 screen = Screen::Size();
    const Vec2 unit{h_units == OffsetUnits::SpriteUnits ? spriteScreenWidth : screen.x,
                    v_units == OffsetUnits::SpriteUnits ? spriteScreenHeight : screen.y};
    const Vec2 halves{static_cast<int>(h_align), static_cast<int>(v_align)};
    return Project(screen * halves / 2.f + unit * Vec2{h_offset, v_offset});
}

Bounds ScreenAnchor::GetSpriteBounds() const {
    return referenceCollider ? referenceCollider->WorldBounds() : sprite->WorldBounds();
}

float ScreenAnchor::ScreenDistance(Vec3 from, Vec3 to) const {
    return Distance(Vec2{camera->WorldToScreenPoint(from)}, Vec2{camera->WorldToScreenPoint(to)});
}

Vec3 ScreenAnchor::Project(Vec2 pixel) const {
    const Ray ray = camera->ScreenPointToRay(pixel);
    // A ray that doesn't meet the plane yields its own starting point.
    return ray.PointAt(projPlane.DistanceAlong(ray).value_or(0));
}

}  // namespace ui
