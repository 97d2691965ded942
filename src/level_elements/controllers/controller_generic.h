#pragma once

#include <vector>

#include "level_elements/controllers/remote_control.h"

namespace level_elements {

// The base of everything that levels are built from. In authoring mode it follows its placement box and
// builds its pieces to the box's size; a subclass fills in the steps of that frame.
class ControllerGeneric : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;
    // The thickness of every slab.
    static constexpr float floorHeight = 0.5f;
    static constexpr float kSmallestSize = 0.0001f;

    static void Describe(Fields<ControllerGeneric>& fields);

    Ref<RemoteControl> remoteControl;
    // Asks for a rebuild although no size has changed.
    bool needsRefresh = false;

    // These two hear of every level, not only of their own.
    virtual void OnLevelInPlace(Ref<Object> /*levelRoot*/) {}
    virtual void OnLevelReady(Ref<Object> /*levelRoot*/) {}

    // One authoring frame: the box, the sizes, the pieces and their texture coordinates.
    virtual void Rebuild();
    // Makes, names, sizes and equips the box, unless there is one.
    void SetupRemoteControl();
    // Places and sizes the pieces.
    virtual void Setup() {}
    virtual void SetupUVs() {}
    void SetStatic(bool value);

    // Makes this element a duplicate of the one that `source` steers.
    virtual void CopyFromRemoteControl(RemoteControl& source);
    void CopyParentingFromRemoteControl(const RemoteControl& source);

    bool IsRemoteControlActive() const { return remoteControl && remoteControl->isActive; }
    void InitRemoteControl();
    void SetRemoteControl(Ref<RemoteControl> box) { remoteControl = box; }
    void SelectRemoteControl(Ref<Object> /*sender*/) {}
    Ref<Object> GetLevelParent();
    void AssureParenting();

protected:
    void Awake() override;

    // The box that the present sizes call for.
    virtual Vec3 BoxSize() const = 0;
    // Reads the sizes from the active box's scale.
    virtual void TakeSize(Vec3 /*boxSize*/) {}
    virtual void ClampSizes() {}
    // Writes the sizes back; a box with a manual scale is left alone.
    virtual void ResizeBox(RemoteControl& box);
    // Adds the panel and the markers to a new box.
    virtual void EquipBox(RemoteControl& /*box*/) {}
    // What SetStatic marks.
    virtual std::vector<Ref<Object>> StaticPieces() const { return {}; }

    // For ResizeBox: a manual scale keeps its width and length, but not its height.
    void ResizeSlabBox(RemoteControl& box);
    // The position, rotation and scale alone.
    void CopyPoseFromRemoteControl(const RemoteControl& source);
    bool IsOwnLevel(Ref<Object> levelRoot) const { return levelRoot == object.Root(); }
    // Adds the word that names slippery ground, when the element is tagged so.
    std::string GroundName(std::string name) const;

    template <class... Sizes>
    static void RaiseTo(float least, Sizes&... sizes) {
        ((sizes = std::max(sizes, least)), ...);
    }

private:
    void Update() override;

    static inline int remotesCount = 0;

    Ref<Object> levelParent;
    bool staticState = false;
};

// A controller that, when its level is placed, leaves plain pieces and behaviours behind and goes.
class ConvertingController : public ControllerGeneric {
public:
    void OnLevelInPlace(Ref<Object> levelRoot) override;

    // Names the pieces, frees them, hands the parameters over and retires.
    virtual void PrepareForGame();
    virtual void SetNames() {}
    // Moves every child to the controller's parent.
    virtual void SetParenting();

protected:
    // Adds or configures the run-time behaviour.
    virtual void HandOver() {}
    // Renames the controller's object as doomed, and discards it.
    virtual void Retire();

    // Moves one piece to the controller's parent.
    void Release(Object& piece) const { piece.SetParent(object.Parent()); }
    // At the end of the frame in play, else at once.
    static void Discard(Object& doomed);
    static void Discard(Component& doomed);
};

// A controller of either kind whose box can't be resized.
template <class Base>
class FixedSize : public Base {
public:
    static void Describe(Fields<FixedSize>& fields) {
        fields.template Inherit<Base>();
        fields.Add("fixedScale", &FixedSize::fixedScale);
    }

protected:
    explicit FixedSize(Vec3 size) : fixedScale(size) {}

    Vec3 BoxSize() const override { return fixedScale; }
    void ResizeBox(RemoteControl& box) override { box.ForceScale(fixedScale); }

    Vec3 fixedScale;
};

// A converting controller that takes all three sizes from its box.
class SizedController : public ConvertingController {
public:
    static void Describe(Fields<SizedController>& fields);

    float length = 1, width = 1, height = 1;

protected:
    Vec3 BoxSize() const override { return {width, height, length}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(kSmallestSize, length, width, height); }
};

}  // namespace level_elements
