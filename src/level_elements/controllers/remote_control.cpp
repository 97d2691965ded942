/*
 * Keeps a tree of placement boxes in step while a level is authored; in play a box destroys itself
 * on Update. Refresh compares bounds and alignment with those it stored before, then either
 * follows the parent by the stored displacement or notes a new one, and aligns the box after that.
 * Parent and child refer to each other, and SetPlacementParent keeps both sides in agreement. The
 * subtree walks serve rotation.
 */
#include "level_elements/controllers/remote_control.h"

#include <utility>

#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace level_elements {
namespace {

BoxAlignment Mirrored(BoxAlignment mode) {
    using enum BoxAlignment;
    // Indexed by the enum's number, so the order here must match the declaration of BoxAlignment.
    constexpr BoxAlignment kMirrors[] = {None, RightOut, RightIn, Center, LeftIn, LeftOut};
    return kMirrors[static_cast<int>(mode)];
}

// Lines are one pixel wide, so shifted copies thicken them.
void DrawOutline(const RemoteControl& box, Color color) {
    const Bounds bounds = box.GetPlacementBounds();
    DebugLines::AddWireBox(bounds, color);
    for (const float shift : {0.005f, -0.005f, 0.0005f, -0.0005f}) {
        for (const Vec3& axis : {kRight, kUp, kForward})
            DebugLines::AddWireBox({bounds.center + axis * shift, bounds.size}, color);
    }
}

}  // namespace

void RemoteControl::Describe(Fields<RemoteControl>& fields) {
    fields.Add("controller", &RemoteControl::controller);
    fields.Add("isActive", &RemoteControl::isActive);
    fields.Add("placementParent", &RemoteControl::placementParent);
    fields.Add("displacement", &RemoteControl::displacement);
    fields.Add("manualDisplacement", &RemoteControl::manualDisplacement);
    fields.Add("placementChildren", &RemoteControl::placementChildren);
    fields.Add("manualScale", &RemoteControl::manualScale);
    fields.Add("scale", &RemoteControl::scale);
    fields.Add("showChildrenBounds", &RemoteControl::showChildrenBounds);
    fields.Add("remotesParent", &RemoteControl::remotesParent);
    fields.Add("destroyable", &RemoteControl::destroyable);
    fields.Add("duplicable", &RemoteControl::duplicable);
    fields.Add("rotatable", &RemoteControl::rotatable);
    fields.Add("alignX", &RemoteControl::alignX);
    fields.Add("alignY", &RemoteControl::alignY);
    fields.Add("alignZ", &RemoteControl::alignZ);
    fields.Add("alignXOffset", &RemoteControl::alignXOffset);
    fields.Add("alignYOffset", &RemoteControl::alignYOffset);
    fields.Add("alignZOffset", &RemoteControl::alignZOffset);
}

void RemoteControl::OnEnable() {
    CalculateDisplacement();
    renderer = object.Get<Renderer>();
}

void RemoteControl::Update() {
    if (!World::IsAuthoring() || !controller) return object.DestroyNow();
    Refresh(false);
}

void RemoteControl::Refresh(bool forced) {
    if (!controller) return Log::Warning("RemoteControl: target object missing: {}", object.Name());
    if (!World::IsAuthoring()) return;

    const Bounds parentBounds = GetPlacementParentBounds();
    const bool parentChanged = !Utils::AreEqualBounds(parentBounds, oldPlacementParentBounds);
    // The exchange stores the new alignment while the old one is compared. It stands outside the
    // condition below, so that a forced refresh stores it too.
    const bool realigned = std::exchange(oldAlignment, GetAlignment()) != GetAlignment();
    if (!forced && !parentChanged && !realigned &&
        Utils::AreEqualBounds(GetPlacementBounds(), oldPlacementBounds)) {
        recentUpdated = std::min(recentUpdated + 1, 2);
        return;
    }

    recentUpdated = 0;
    // If the parent changed, the displacement stays and the box follows: at 3 from a parent that
    // moves from 0 to 5, it goes to 8. Otherwise the box's present place is noted. When both
    // moved, the parent wins and the box's own move is dropped.
    if (parentChanged) {
        oldPlacementParentBounds = parentBounds;
    } else {
        CalculateDisplacement();
    }
    UpdatePosition();
    // Scaling comes before aligning, which reads the box's bounds.
    if (manualScale) object.SetLocalScale(scale);
    EnforceAlignment(false);
    scale = object.LocalScale();
    // Taken last, so that the adjustments above don't count as a change in the next frame.
    oldPlacementBounds = GetPlacementBounds();
}

void RemoteControl::SetPosition(Vec3 position) {
    object.SetPosition(position);
    CalculateDisplacement();
    UpdatePosition();
}

void RemoteControl::CalculateDisplacementExceptAlignment() {
    if (!placementParent) return;
    const Vec3 fromParent = object.Position() - GetPlacementParentPosition();
    for (int axis = 0; axis < 3; ++axis) {
        if (GetAlignment().modes[axis] != BoxAlignment::None) displacement[axis] = fromParent[axis];
    }
}

void RemoteControl::ForceScale(Vec3 size) {
    scale = size;
    object.SetLocalScale(size);
}

Bounds RemoteControl::GetPlacementBounds() const {
    return renderer->WorldBounds();
}

Bounds RemoteControl::GetPlacementParentBounds() const {
    return placementParent ? placementParent->GetPlacementBounds() : Bounds{};
}

Vec3 RemoteControl::GetPlacementParentPosition() const {
    return placementParent ? placementParent->object.Position() : Vec3{};
}

// The new parent must lie outside this box's own subtree, because the recursive walks have no stop
// for a loop. Giving the present parent again leaves the lists alone but still renews the
// displacement.
void RemoteControl::SetPlacementParent(Ref<RemoteControl> parent) {
    if (parent != placementParent) {
        if (placementParent) placementParent->RemovePlacementChild(this);
        if (parent) parent->AddPlacementChild(this);
    }
    placementParent = parent;
    if (!parent) ClearAlignment();
    CalculateDisplacement();
}

void RemoteControl::AddPlacementChild(Ref<RemoteControl> child) {
    if (!ContainsPlacementChild(child)) placementChildren.push_back(child);
}

bool RemoteControl::ContainsPlacementChild(Ref<RemoteControl> child) const {
    return std::ranges::find(placementChildren, child) != placementChildren.end();
}

bool RemoteControl::ContainsPlacementChildInSubtree(Ref<RemoteControl> box) const {
    return box.Get() == this || std::ranges::any_of(placementChildren, [&](const Ref<RemoteControl>& child) {
               return child && child->ContainsPlacementChildInSubtree(box);
           });
}

void RemoteControl::DetachPlacementChildren() {
    // The list is emptied before the loop, because SetPlacementParent removes the child from this
    // box's list, which would upset the iteration.
    for (const Ref<RemoteControl>& child : std::exchange(placementChildren, {})) {
        if (child) child->SetPlacementParent(nullptr);
    }
}

// Leaves out only the step for the excepted box; its children are still visited. The step must not
// alter placementChildren, which is being iterated.
template <class Step>
void RemoteControl::VisitSubtree(const RemoteControl* except, Step step) {
    for (const Ref<RemoteControl>& child : placementChildren) {
        if (child) child->VisitSubtree(except, step);
    }
    if (this != except) step(*this);
}

void RemoteControl::HierarchyParenting() {
    if (placementParent) object.SetParent(placementParent->object);
}

void RemoteControl::DoRecursiveHierarchyParenting(const RemoteControl& top) {
    VisitSubtree(&top, [](RemoteControl& box) { box.HierarchyParenting(); });
}

void RemoteControl::DoRecursiveHierarchyUnparenting(const RemoteControl& top) {
    VisitSubtree(&top, [](RemoteControl& box) { box.HierarchyUnparenting(); });
}

void RemoteControl::DoRecursiveCalculateDisplacement() {
    VisitSubtree(nullptr, [](RemoteControl& box) { box.CalculateDisplacement(); });
}

void RemoteControl::DoRecursiveRotateAlignment(Vec3 euler, const RemoteControl& top) {
    VisitSubtree(&top, [euler](RemoteControl& box) { box.RotateAlignment(euler); });
}

// A quarter turn swaps x and z and mirrors one of them: at 90, an x offset of 0.5 becomes a z
// offset of -0.5. A turn by -90 afterwards restores both.
void RemoteControl::RotateAlignment(Vec3 euler) {
    if (euler.y == 90) {
        SetAlignment({{alignZ, alignY, Mirrored(alignX)}, {alignZOffset, alignYOffset, -alignXOffset}});
    } else if (euler.y == -90) {
        SetAlignment({{Mirrored(alignZ), alignY, alignX}, {-alignZOffset, alignYOffset, alignXOffset}});
    }
}

// The branch is hung together, turned about the world's axes and released. The descendants'
// alignments then turn too, while this box keeps its own, which refers to a parent that hasn't
// turned. The displacements come last, as they are measured from the new positions.
void RemoteControl::RotateWithChildren(Vec3 euler) {
    DoRecursiveHierarchyParenting(*this);
    object.SetRotation(Euler(euler) * object.Rotation());
    DoRecursiveHierarchyUnparenting(*this);
    DoRecursiveRotateAlignment(euler, *this);
    DoRecursiveCalculateDisplacement();
}

// Moves nothing itself; the next Refresh sees the difference from oldAlignment and applies it.
void RemoteControl::SetAlignment(const Alignment& alignment) {
    alignX = alignment.modes[0];
    alignY = alignment.modes[1];
    alignZ = alignment.modes[2];
    alignXOffset = alignment.offset.x;
    alignYOffset = alignment.offset.y;
    alignZOffset = alignment.offset.z;
}

void RemoteControl::AlignTo(Ref<RemoteControl> parent, const Alignment& alignment) {
    // The parent goes first, since setting a null one clears the alignment.
    SetPlacementParent(parent);
    SetAlignment(alignment);
}

void RemoteControl::EnforceAlignment(bool affectDisplacement) {
    for (int axis = 0; axis < 3; ++axis) Align(axis, GetAlignment().modes[axis], affectDisplacement);
}

// The offset is added on the given axis alone, after the mode has placed the box. Without
// affectDisplacement, the stored displacement keeps its value from before aligning.
void RemoteControl::Align(int axis, BoxAlignment mode, bool affectDisplacement) {
    if (mode == BoxAlignment::None) return;
    Vec3 position = Utils::GetPositionAlign(axis, mode, GetPlacementBounds(), GetPlacementParentBounds());
    position[axis] += GetAlignment().offset[axis];
    object.SetPosition(position);
    if (affectDisplacement) CalculateDisplacement();
}

void RemoteControl::DrawSelected() const {
    if (!World::IsAuthoring()) return;
    // While a new parent is being picked, the candidate's yellow outline replaces the present
    // parent's red one.
    if (placementParent && !pickParent) DrawOutline(*placementParent, {1, 0, 0, 1});
    if (pickParent && pickParentNew) DrawOutline(*pickParentNew, {1, 1, 0, 1});
    if (showPlacementBounds) DrawOutline(*this, {1, 1, 1, 1});
    for (const Ref<RemoteControl>& child : placementChildren) {
        if (child && showChildrenBounds) DrawOutline(*child, {0, 1, 0, 1});
    }
}

}  // namespace level_elements
