/*
 * Keeps each rectangle and its object's local position in step, whichever of them is changed.
 * Setters first call Settle, which takes in moves and new parents, then change a value and call
 * Place, which computes the position and rectangle again. The last local position written is
 * remembered, and a difference from it is what reveals a move from outside. A changed rectangle
 * passes down to the children's, and reading one settles its parent's first.
 */
#include "engine/ui/layout_rect.h"

#include <utility>

namespace engine {
namespace {

constexpr float kSizeTolerance = 2e-3f;

struct AnchorPreset {
    std::string_view name;
    Anchors anchors;
};

const AnchorPreset kAnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretchTop", {{0, 1}, {1, 1}}},
    {"stretchMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretchBottom", {{0, 0}, {1, 0}}},
    {"stretchLeft", {{0, 0}, {0, 1}}},
    {"stretchCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"stretchRight", {{1, 0}, {1, 1}}},
};

}  // namespace

Anchors Anchors::Read(const Json& json) {
    if (json.IsText()) {
        const auto preset = std::ranges::find(kAnchorPresets, json.Text(), &AnchorPreset::name);
        if (preset == std::end(kAnchorPresets)) json.Fail("expected a name such as topLeft or stretch");
        return preset->anchors;
    }
    // Two numbers are a single point, used for both corners.
    if (json.Items().size() == 2) return {ReadAs<Vec2>(json), ReadAs<Vec2>(json)};
    const std::vector<float> sides = json.Floats(4);
    return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

Rect Alignment::Place(Vec2 size, const Rect& area) const {
    // Shares out the free space: 40 in an area of 100 at 0.5 starts 30 in. Content larger than the
    // area sticks out by the same fractions.
    const Vec2 corner = area.min + (area.Size() - size) * point;
    return {corner, corner + size};
}

Insets Insets::Read(const Json& json) {
    const Vec4 sides = ReadAs<Vec4>(json);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

void LayoutRect::Describe(Fields<LayoutRect>& fields) {
    fields.Add("anchor", &LayoutRect::anchors);
    fields.Add("pivot", &LayoutRect::pivot);
    fields.Add("position", &LayoutRect::position);
    fields.Add("size", &LayoutRect::sizeDelta);
    fields.Add("margins", &LayoutRect::margins);
}

LayoutRect& LayoutRect::Of(Object& object) {
    if (const Ref<LayoutRect> existing = object.Get<LayoutRect>()) return *existing;
    LayoutRect& added = *object.Add<LayoutRect>();
    added.SetAnchors(Anchors::Stretch());
    return added;
}

void LayoutRect::SetAnchors(Anchors value) {
    // Place overwrites the object's position, so a move that hasn't been noticed yet would be lost
    // without this.
    Settle();
    if (std::exchange(anchors, value) != value) Place();
}

void LayoutRect::SetPivot(Vec2 value) {
    Settle();
    if (std::exchange(pivot, value) != value) Place();
}

Vec2 LayoutRect::AnchoredPosition() {
    Settle();
    return position.anchored;
}

void LayoutRect::SetAnchoredPosition(Vec2 value) {
    Settle();
    if (std::exchange(position.anchored, value) != value) Place();
}

Vec2 LayoutRect::SizeDelta() {
    Settle();
    return sizeDelta;
}

void LayoutRect::SetSizeDelta(Vec2 value) {
    Settle();
    if (std::exchange(sizeDelta, value) != value) Place();
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    // The size has to be set first, as the next line reads it. Offsets of 10 and -10 give a size
    // delta of -20 and, with a centred pivot, an anchored position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * Pivot());
}

const Rect& LayoutRect::LocalRect() {
    Settle();
    return rect;
}

void LayoutRect::SetSize(Vec2 size) {
    // Layout sets sizes that it has read back, and rounding mustn't keep it from settling.
    if (Distance(size, Size()) > kSizeTolerance) SetSizeDelta(size - AnchorSpan().Size());
}

std::array<Vec3, 4> LayoutRect::WorldCorners() {
    const auto [min, max] = LocalRect();
    const auto corner = [this](float x, float y) { return object.TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect LayoutRect::WorldRect() {
    const std::array<Vec3, 4> corners = WorldCorners();
    // Starts from a corner, as an empty box at zero would stretch the result to the origin.
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

void LayoutRect::Settle() {
    const Vec2 local = object.LocalPosition();
    const bool hasNewParent = parent != object.Parent();
    if (isPlaced && !hasNewParent && local == position.local) return;

    const Ref<Object> oldParent = std::exchange(parent, object.Parent());
    const bool wasPlaced = std::exchange(isPlaced, true);
    // An unchanged local position means that the local pose was kept, unless both parents share an origin.
    const bool keptWorldPose =
        wasPlaced && hasNewParent &&
        (local != position.local || (oldParent && parent && oldParent->Get<LayoutRect>() &&
                                     oldParent->Position() == parent->Position()));
    // What the object was moved by since the last look. On the first placing the remembered
    // position is zero, so the object's own position is added to the anchored one.
    const Vec2 move = local - std::exchange(position.local, local);
    ApplyMargins();
    // If the world pose was kept, the object stays where it is and its distance from the new
    // anchors is measured. Otherwise the old distance is kept, and Place moves the object to suit
    // the new parent.
    position.anchored = keptWorldPose ? local - AnchorPoint() : position.anchored + move;
    // A plain move leaves the object exactly where it was put.
    if (!wasPlaced || hasNewParent) Place();
}

// Turns margins into size and position once and then drops them, so that they can't undo later
// changes. Margins of 10 and 30 with a centred pivot give a size delta of -40 and move the
// position by 10 - 20 = -10: in a parent 200 wide, the rectangle runs from 10 to 170. An axis
// whose anchors meet in a point ignores them.
void LayoutRect::ApplyMargins() {
    if (!margins) return;
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        sizeDelta[axis] = -margins->Total()[axis];
        position.anchored[axis] += margins->min[axis] + sizeDelta[axis] * Pivot()[axis];
    }
    margins.reset();
}

void LayoutRect::Place() {
    const Vec2 size = AnchorSpan().Size() + sizeDelta;
    // Remembered before the object is moved, or Settle would take this for a move from outside.
    position.local = AnchorPoint() + position.anchored;
    object.SetLocalPosition({position.local, object.LocalPosition().z});

    // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect placed{-size * Pivot(), size * (1.f - Pivot())};
    // Children follow a mere move through their parent, so only a changed rectangle concerns them.
    // The new one must be stored by now, since they read it back through LocalRect.
    if (std::exchange(rect, placed) == placed) return;
    ++revision;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const Ref<LayoutRect> child = object.Child(index).Get<LayoutRect>()) {
            // Takes in the child's own moves before Place overwrites them. Settle alone isn't
            // enough, as it returns early for a child that hasn't moved.
            child->Settle();
            child->Place();
        }
    }
}

Rect LayoutRect::AnchorSpan() {
    const Ref<LayoutRect> outer = object.Parent() ? object.Parent()->Get<LayoutRect>() : nullptr;
    // A parent without a rectangle counts as a point at its origin, which makes the anchored
    // position the same as the local one.
    const Rect area = outer ? outer->LocalRect() : Rect{};
    return {area.min + area.Size() * anchors.min, area.min + area.Size() * anchors.max};
}

Vec2 LayoutRect::AnchorPoint() {
    const Rect span = AnchorSpan();
    // Stretched anchors have no single point, so the pivot picks one: a span from -100 to 100 with
    // a pivot of 0.25 gives -50.
    return span.min + span.Size() * Pivot();
}

}  // namespace engine
