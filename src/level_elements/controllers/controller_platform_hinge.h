#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

// What a hinged platform's panel sets.
struct FlapValues {
    static constexpr float kSmallestFlap = 0.1f;

    template <class Owner>
    static void DescribeValues(Fields<Owner>& fields) {
        fields.Add("platformLenght", &FlapValues::platformLenght);
        fields.Add("platformAngle", &FlapValues::platformAngle);
    }

    FlapValues& Values() { return *this; }

    float platformLenght = 1;
    float platformAngle = 0;  // forwards from upright, in degrees
};

// An upright flap on an axle. Its box holds the axle alone.
class ControllerPlatformHinge : public ConvertingController, public FlapValues {
public:
    static void Describe(Fields<ControllerPlatformHinge>& fields);

    Ref<Object> hinge;  // the axle's collider
    Ref<Object> platformPivot;
    Ref<Object> platform;
    Ref<Object> platformBalama1, platformBalama2;  // knuckles
    Ref<Object> platformBase;
    float width = 1;
    float height = 0.5f;  // of the base; the flap is half as thick

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    Vec3 BoxSize() const override { return {width, height, height}; }
    void TakeSize(Vec3 boxSize) override { width = boxSize.x; }
    void ClampSizes() override { RaiseTo(kSmallestFlap, width, platformLenght); }
    void ResizeBox(RemoteControl& box) override;
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;
};

// A hinged platform's panel.
class PresetsPlatformHinge : public Presets<ControllerPlatformHinge>, public FlapValues {
public:
    static void Describe(Fields<PresetsPlatformHinge>& fields) { DescribeValues(fields); }

    void SetValues() override;

private:
    void TakeValues() override { Values() = controller->Values(); }
};

}  // namespace level_elements
