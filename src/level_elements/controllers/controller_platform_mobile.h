/*
 * Ties together a travelling slab, the markers that show it at the ends of its run, and its panel.
 * The panel pushes the travel settings to the controller and takes the timing back from it. Sizes
 * go by way of the boxes instead: the controller reads its own, and a marker's box copies the
 * owner's scale before the marker reads it.
 */
#pragma once

#include "level_elements/controllers/platform_travel.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

// A level slab that shuttles between two markers.
class ControllerPlatformMobile : public ConvertingController, public PlatformTravel {
public:
    static void Describe(Fields<ControllerPlatformMobile>& fields);

    // Changing this alters the box but not the slab, whose thickness is the fixed floorHeight.
    float unit = 0.5f;  // the box's height
    float length = 1, width = 1;
    Ref<Object> cube;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { cube->SetName("Platform Mobile"); }
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    Vec3 BoxSize() const override { return {width, unit, length}; }
    void TakeSize(Vec3 boxSize) override;
    // A box scaled to zero or below still gives a slab of 0.0001, never a flat or mirrored one.
    void ClampSizes() override { RaiseTo(kSmallestSize, length, width); }
    void ResizeBox(RemoteControl& box) override { ResizeSlabBox(box); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;
};

// Shows a level platform at one end of its run.
class ControllerPlatformMobileTarget : public ControllerMarker {
public:
    static void Describe(Fields<ControllerPlatformMobileTarget>& fields);

    float unit = 0.5f;  // the box's height
    float lungime = 1;  // length
    float latime = 1;   // width
    Ref<Object> cub;

    void Setup() override;

private:
    Vec3 BoxSize() const override { return {latime, unit, lungime}; }
    void TakeSize(Vec3 boxSize) override;
    // The marker's box follows its owner's scale, so the marker writes no size of its own.
    void ResizeBox(RemoteControl&) override {}
};

// The panel of a level moving platform.
class PresetsPlatformMobile : public Presets<ControllerPlatformMobile>, public PlatformTravelPanel {
public:
    static void Describe(Fields<PresetsPlatformMobile>& fields) { fields.Inherit<PlatformTravelPanel>(); }

    void SetValues() override { Push(*controller); }

private:
    void TakeValues() override { Timing() = controller->Timing(); }
    RemoteControl& PlatformBox() const override { return Box(); }
};

}  // namespace level_elements
