/*
 * Turns a designer's belt settings into a flat or a sloped conveyor. The panel's SetValues writes
 * the settings to the controller, Setup places the end bump by them, and HandOver adds the
 * Conveyor behaviour that moves things in the game. Both kinds share BeltPieces for this: the flat
 * one brings its own slab, the sloped one uses the slab of ControllerSlope.
 */
#include "level_elements/controllers/controller_conveyor.h"

#include "level_elements/behaviours/conveyor.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

constexpr float kTopSpeed = 25;
// The bump stands this far above the belt, and thickens with the speed.
constexpr float kBumpRise = 0.005f;
constexpr float kBumpLengthPerSpeed = 0.017f;

}  // namespace

void BeltSettings::Describe(Fields<BeltSettings>& fields) {
    fields.Add("speed", &BeltSettings::speed);
    fields.Add("haveEndBump", &BeltSettings::haveEndBump);
}

void BeltPieces::Describe(Fields<BeltPieces>& fields) {
    fields.Inherit<BeltSettings>();
    fields.Add("marginEnd", &BeltPieces::marginEnd);
}

// The bump lies within the end that the belt runs to, flush with its edge. With speed 10 and
// length 10 it is 0.17 long and centred at z = 4.915, so it ends at 5; speed -10 centres it at
// -4.915. The position is rotated as well as the bump, so that it follows a sloped belt.
void BeltPieces::PlaceEndBump(float beltWidth, float beltLength, Quat rotation) const {
    constexpr float thickness = ControllerGeneric::floorHeight;
    const float bumpLength = kBumpLengthPerSpeed * std::abs(speed);
    const Vec3 position{0, kBumpRise - thickness / 2, Sign(speed) * (beltLength - bumpLength) / 2};
    marginEnd->SetActive(haveEndBump);
    marginEnd->SetLocalPose(rotation * position, rotation, {beltWidth, 4 * thickness, bumpLength});
}

void BeltPieces::Drive(Object& belt) const {
    belt.Add<Conveyor>()->speed = speed;
}

void ControllerConveyor::Describe(Fields<ControllerConveyor>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Inherit<BeltPieces>();
    fields.Add("length", &ControllerConveyor::length);
    fields.Add("width", &ControllerConveyor::width);
    fields.Add("conveyor", &ControllerConveyor::conveyor);
}

void ControllerConveyor::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    length = boxSize.z;
}

// At kTopSpeed the bump is 25 * 0.017 = 0.425 long, which fits on the shortest belt allowed here.
void ControllerConveyor::ClampSizes() {
    RaiseTo(2.f, length);
    RaiseTo(0.5f, width);
}

void ControllerConveyor::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsConveyor>();
}

void ControllerConveyor::Setup() {
    needsRefresh = false;
    PlaceEndBump(width, length);
    conveyor->SetLocalPosition({0, -floorHeight / 2, 0});
    conveyor->SetLocalScale({width, 4 * floorHeight, length});
}

void ControllerConveyor::SetupUVs() {
    MapSlab(*conveyor, {width, length, Sign(speed)});
}

void ControllerConveyor::SetNames() {
    conveyor->SetName("Conveyor");
    marginEnd->SetName("Conveyor End Bump");
}

void ControllerConveyor::CopyFromRemoteControl(RemoteControl& source) {
    ConvertingController::CopyFromRemoteControl(source);
    // The speed goes to the panel, not to the controller, because SetValues overwrites the
    // controller's settings with the panel's.
    PanelOf<PresetsConveyor>(*remoteControl).speed = PanelOf<PresetsConveyor>(source).speed;
}

void PresetsConveyor::SetValues() {
    speed = Clamp(speed, -kTopSpeed, kTopSpeed);
    controller->Settings() = Settings();
}

void ControllerConveyorSlope::Describe(Fields<ControllerConveyorSlope>& fields) {
    fields.Inherit<ControllerSlope>();
    fields.Inherit<BeltPieces>();
    // The belt has a key of its own here, but it is the slab inherited from the slope.
    fields.Add("conveyor", &ControllerConveyorSlope::cub);
}

void ControllerConveyorSlope::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsConveyorSlope>();
}

void ControllerConveyorSlope::Setup() {
    SetNames();
    ControllerSlope::Setup();
    // Comes after the slope's own setup, since the bump takes its length and rotation from the
    // slab.
    if (cub) PlaceEndBump(width, cub->LocalScale().z * unit, cub->LocalRotation());
}

void ControllerConveyorSlope::SetNames() {
    if (cub) cub->SetName("ConveyorSlope");
    NamePrisms("FloorSlopePrism");
}

void ControllerConveyorSlope::CopyFromRemoteControl(RemoteControl& source) {
    ControllerSlope::CopyFromRemoteControl(source);
    PanelOf<PresetsConveyorSlope>(*remoteControl).speed = PanelOf<PresetsConveyorSlope>(source).speed;
}

void PresetsConveyorSlope::Describe(Fields<PresetsConveyorSlope>& fields) {
    fields.Inherit<PresetsSlope>();
    fields.Inherit<BeltSettings>();
}

void PresetsConveyorSlope::SetValues() {
    PresetsSlope::SetValues();
    Belt().Settings() = Settings();
}

}  // namespace level_elements
