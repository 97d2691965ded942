#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

// What a balancing platform's panel sets.
struct BalanceValues {
    template <class Owner>
    static void DescribeValues(Fields<Owner>& fields) {
        fields.Add("includeNuts", &BalanceValues::includeNuts);
        fields.Add("unghiMaxim", &BalanceValues::unghiMaxim);
        fields.Add("autoMovement", &BalanceValues::autoMovement);
        fields.Add("autoMovementSpeed", &BalanceValues::autoMovementSpeed);
        fields.Add("startDelay", &BalanceValues::startDelay);
    }

    BalanceValues& Values() { return *this; }

    bool includeNuts = false;  // the nuts take width from the plank
    float unghiMaxim = 15;     // the greatest tilt, in degrees
    bool autoMovement = false;
    float autoMovementSpeed = 10;  // degrees a second
    float startDelay = 0;
};

// A plank that tilts about an axle across its middle.
class ControllerPlatformBalance : public ConvertingController, public BalanceValues {
public:
    static void Describe(Fields<ControllerPlatformBalance>& fields);

    float unit = 1;
    float lungime = 10;    // length
    float latime = 1;      // width
    float grosime = 0.5f;  // thickness
    Ref<Object> cub;       // the plank
    Ref<Object> nutRight, nutLeft;
    float nutWidth = 0.131f;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;

private:
    Vec3 BoxSize() const override { return {latime, grosime * unit, lungime}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(1, lungime, latime); }
    void ResizeBox(RemoteControl& box) override { ResizeSlabBox(box); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;
};

// A balancing platform's panel. The swing's speed and delay count only while the swing is on.
class PresetsPlatformBalance : public Presets<ControllerPlatformBalance>, public BalanceValues {
public:
    static void Describe(Fields<PresetsPlatformBalance>& fields) { DescribeValues(fields); }

    void SetValues() override;

private:
    void TakeValues() override { Values() = controller->Values(); }
};

}  // namespace level_elements
