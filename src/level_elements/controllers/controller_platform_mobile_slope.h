#pragma once

#include "level_elements/controllers/controller_slope.h"
#include "level_elements/controllers/platform_travel.h"

namespace level_elements {

// A slope that shuttles between two markers. Its slab leads, and its prisms ride along.
class ControllerPlatformMobileSlope : public ControllerSlope, public PlatformTravel {
public:
    static constexpr float platformMobileSlopeHeight = floorHeight;

    static void Describe(Fields<ControllerPlatformMobileSlope>& fields);

    void SetupUVs() override;
    void SetNames() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override { return {}; }
    void HandOver() override;
};

// Shows a sloped platform at one end of its run.
class ControllerPlatformMobileSlopeTarget : public ControllerMarker, public SlopePieces {
public:
    static void Describe(Fields<ControllerPlatformMobileSlopeTarget>& fields);

    void Setup() override { Construct(ControllerPlatformMobileSlope::platformMobileSlopeHeight); }

private:
    Vec3 BoxSize() const override { return Size(); }
    void TakeSize(Vec3 boxSize) override { SetSize(boxSize); }
    void ResizeBox(RemoteControl&) override {}
};

// The panel of a sloped moving platform.
class PresetsPlatformMobileSlope : public PresetsSlope, public PlatformTravelPanel {
public:
    static void Describe(Fields<PresetsPlatformMobileSlope>& fields);

    void SetValues() override;

private:
    void TakeValues() override { Timing() = Platform().Timing(); }
    float FirstAngle() const override { return controller->unghiRampa; }
    RemoteControl& PlatformBox() const override { return Box(); }

    ControllerPlatformMobileSlope& Platform() const {
        return *controller.As<ControllerPlatformMobileSlope>();
    }
};

}  // namespace level_elements
