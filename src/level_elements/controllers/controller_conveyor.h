#pragma once

#include "level_elements/controllers/controller_slope.h"

namespace level_elements {

// What a designer sets on a conveyor's panel.
struct BeltSettings {
    static void Describe(Fields<BeltSettings>& fields);

    float speed = 1;  // negative runs backwards
    bool haveEndBump = true;

    BeltSettings& Settings() { return *this; }
};

// What flat and sloped conveyors share: the belt, and the bump at the end that it carries things to.
struct BeltPieces : BeltSettings {
    static void Describe(Fields<BeltPieces>& fields);

    Ref<Object> marginEnd;

    // For a belt that is centred on the controller and turned by `rotation`.
    void PlaceEndBump(float beltWidth, float beltLength, Quat rotation = {}) const;
    void Drive(Object& belt) const;
};

// A level belt.
class ControllerConveyor : public ConvertingController, public BeltPieces {
public:
    static void Describe(Fields<ControllerConveyor>& fields);

    float length = 10, width = 3;
    Ref<Object> conveyor;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    Vec3 BoxSize() const override { return {width, floorHeight, length}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override;
    void ResizeBox(RemoteControl& box) override { ResizeSlabBox(box); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override { Drive(*conveyor); }
};

// The panel of a level belt.
class PresetsConveyor : public Presets<ControllerConveyor>, public BeltSettings {
public:
    static void Describe(Fields<PresetsConveyor>& fields) { fields.Inherit<BeltSettings>(); }

    void SetValues() override;

private:
    void TakeValues() override { Settings() = controller->Settings(); }
};

// A belt that climbs. The belt is the slope's slab; the prisms stand still.
class ControllerConveyorSlope : public ControllerSlope, public BeltPieces {
public:
    static void Describe(Fields<ControllerConveyorSlope>& fields);

    void Setup() override;
    void SetupUVs() override { MapTextures(Sign(speed)); }
    void SetNames() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override { return {prisma1, prisma2, prisma3, prisma4}; }
    void HandOver() override { Drive(*cub); }
};

// The panel of a sloped belt, which allows any speed.
class PresetsConveyorSlope : public PresetsSlope, public BeltSettings {
public:
    static void Describe(Fields<PresetsConveyorSlope>& fields);

    void SetValues() override;

private:
    void TakeValues() override { Settings() = Belt().Settings(); }

    ControllerConveyorSlope& Belt() const { return *controller.As<ControllerConveyorSlope>(); }
};

}  // namespace level_elements
