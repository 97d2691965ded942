#pragma once

#include <array>
#include <vector>

#include "framework/utils/utils.h"

namespace engine {
class Renderer;
}

namespace level_elements {

// A placement box: the invisible cube that a controller follows in authoring mode. Boxes form a tree, in
// which each keeps its distance from its parent or is aligned to the parent's bounds.
class RemoteControl : public Component {
public:
    // How a box lies against its parent along x, y and z.
    struct Alignment {
        std::array<BoxAlignment, 3> modes{};
        Vec3 offset;

        bool operator==(const Alignment&) const = default;
    };

    static constexpr bool kRunsInAuthoring = true;

    static void Describe(Fields<RemoteControl>& fields);

    // The state of the authoring tools, for DrawSelected.
    static inline bool showPlacementBounds = true;
    static inline bool pickParent = false;
    static inline Ref<RemoteControl> pickParentTarget, pickParentNew;

    // The object that the box steers.
    Ref<Object> controller;
    bool isActive = true;
    Ref<RemoteControl> placementParent;
    // From the parent, or from the origin.
    Vec3 displacement;
    bool manualDisplacement = false;
    std::vector<Ref<RemoteControl>> placementChildren;
    // Holds the box at `scale`.
    bool manualScale = false;
    Vec3 scale;
    bool showChildrenBounds = false;
    Ref<Object> remotesParent;
    // What the authoring tools may do with it.
    bool destroyable = true, duplicable = true, rotatable = true;
    BoxAlignment alignX{}, alignY{}, alignZ{};
    float alignXOffset = 0, alignYOffset = 0, alignZOffset = 0;
    // Refreshes since the last change, up to 2.
    int recentUpdated = 0;

    // Follows the parent or notes a move of its own, and applies the alignment.
    void Refresh(bool forced);

    void SetPosition(Vec3 position);
    void UpdatePosition() { object.SetPosition(GetPlacementParentPosition() + displacement); }
    void CalculateDisplacement() { displacement = object.Position() - GetPlacementParentPosition(); }
    // On the aligned axes only.
    void CalculateDisplacementExceptAlignment();
    // Sets the scale, manual or not.
    void ForceScale(Vec3 size);

    Bounds GetPlacementBounds() const;
    Bounds GetPlacementParentBounds() const;
    Vec3 GetPlacementParentPosition() const;

    // The tree.

    // Without a parent the alignments are cleared.
    void SetPlacementParent(Ref<RemoteControl> parent);
    void AddPlacementChild(Ref<RemoteControl> child);
    void RemovePlacementChild(Ref<RemoteControl> child) { std::erase(placementChildren, child); }
    bool ContainsPlacementChild(Ref<RemoteControl> child) const;
    // True for the box itself, too.
    bool ContainsPlacementChildInSubtree(Ref<RemoteControl> box) const;
    void DetachPlacementChildren();

    // The scene's tree can mirror the placement tree for a moment, so that a branch turns as one.

    void HierarchyParenting();
    void HierarchyUnparenting() { object.SetParent(remotesParent); }
    void DoRecursiveHierarchyParenting(const RemoteControl& top);
    void DoRecursiveHierarchyUnparenting(const RemoteControl& top);
    void DoRecursiveCalculateDisplacement();
    void DoRecursiveRotateAlignment(Vec3 euler, const RemoteControl& top);
    // Only a yaw of exactly 90 or -90 counts.
    void RotateAlignment(Vec3 euler);
    void RotateWithChildren(Vec3 euler);

    // Alignment.

    Alignment GetAlignment() const {
        return {{alignX, alignY, alignZ}, {alignXOffset, alignYOffset, alignZOffset}};
    }
    void SetAlignment(const Alignment& alignment);
    void AlignTo(Ref<RemoteControl> parent, const Alignment& alignment);
    // Keeps the offsets.
    void ClearAlignment() { alignX = alignY = alignZ = BoxAlignment::None; }
    // Choosing the present alignment again switches it off.
    void SetAlignX(BoxAlignment value) { Toggle(alignX, value); }
    void SetAlignY(BoxAlignment value) { Toggle(alignY, value); }
    void SetAlignZ(BoxAlignment value) { Toggle(alignZ, value); }
    void EnforceAlignment(bool affectDisplacement);
    void AlignXLeftOut(bool affectDisplacement) { Align(0, BoxAlignment::LeftOut, affectDisplacement); }
    void AlignXLeftIn(bool affectDisplacement) { Align(0, BoxAlignment::LeftIn, affectDisplacement); }
    void AlignXCenter(bool affectDisplacement) { Align(0, BoxAlignment::Center, affectDisplacement); }
    void AlignXRightIn(bool affectDisplacement) { Align(0, BoxAlignment::RightIn, affectDisplacement); }
    void AlignXRightOut(bool affectDisplacement) { Align(0, BoxAlignment::RightOut, affectDisplacement); }
    void AlignYLeftOut(bool affectDisplacement) { Align(1, BoxAlignment::LeftOut, affectDisplacement); }
    void AlignYLeftIn(bool affectDisplacement) { Align(1, BoxAlignment::LeftIn, affectDisplacement); }
    void AlignYCenter(bool affectDisplacement) { Align(1, BoxAlignment::Center, affectDisplacement); }
    void AlignYRightIn(bool affectDisplacement) { Align(1, BoxAlignment::RightIn, affectDisplacement); }
    void AlignYRightOut(bool affectDisplacement) { Align(1, BoxAlignment::RightOut, affectDisplacement); }
    void AlignZLeftOut(bool affectDisplacement) { Align(2, BoxAlignment::LeftOut, affectDisplacement); }
    void AlignZLeftIn(bool affectDisplacement) { Align(2, BoxAlignment::LeftIn, affectDisplacement); }
    void AlignZCenter(bool affectDisplacement) { Align(2, BoxAlignment::Center, affectDisplacement); }
    void AlignZRightIn(bool affectDisplacement) { Align(2, BoxAlignment::RightIn, affectDisplacement); }
    void AlignZRightOut(bool affectDisplacement) { Align(2, BoxAlignment::RightOut, affectDisplacement); }

    // For the authoring tools.

    // Outlines the box, its parent and its children in this frame.
    void DrawSelected() const;
    void Duplicate() {}
    void ResetToTemplate() {}

private:
    static void Toggle(BoxAlignment& mode, BoxAlignment value) {
        mode = mode == value ? BoxAlignment::None : value;
    }

    void OnEnable() override;
    void Update() override;

    void Align(int axis, BoxAlignment mode, bool affectDisplacement);
    // Children before their parents.
    template <class Step>
    void VisitSubtree(const RemoteControl* except, Step step);

    Bounds oldPlacementBounds, oldPlacementParentBounds;
    Alignment oldAlignment;
    Ref<Renderer> renderer;
};

// Marks an object whose selection should select its box; it doesn't outlast the first frame of play.
class SelectRemoteControl : public Component {
private:
    void Start() override { Remove(); }
};

}  // namespace level_elements
