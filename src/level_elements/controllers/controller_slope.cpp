/*
 * Keeps a slope's box, angle and pieces in step. The panel's SetValues first holds the locked
 * sizes, then either works out the free size from the angle or reads the angle off the box, and
 * gives the angle to the controller. The controller's Setup compares its size with the last one
 * built, and lays the pieces out again only after a change or a refresh request.
 */
#include "level_elements/controllers/controller_slope.h"

#include <utility>

#include "level_elements/controllers/bumpy_surface.h"

namespace level_elements {
namespace {

// Holds a size at what it was when its lock closed.
void ApplyLock(bool isLocked, std::optional<float>& lockedSize, float& size) {
    // A lock that closes at 5 stores 5, and a later drag to 7 is put back to 5. Opening it forgets
    // the stored size, so the next closing captures a new one.
    lockedSize = isLocked ? std::optional{lockedSize.value_or(size)} : std::nullopt;
    size = lockedSize.value_or(size);
}

}  // namespace

void ControllerSlope::Describe(Fields<ControllerSlope>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Inherit<SlopePieces>();
}

void ControllerSlope::ClampSizes() {
    RaiseTo(floorHeight, length);
    RaiseTo(2 * floorHeight, height);
    RaiseTo(kSmallestSize, width);
}

void ControllerSlope::Setup() {
    const bool isResized = std::exchange(builtSize, Size()) != Size();
    // The exchange stands first so that the flag is cleared even when the size has changed too;
    // after the || it could be skipped, and the next Setup would build again.
    if (std::exchange(needsRefresh, false) || isResized) Build();
}

void ControllerSlope::NamePrisms(std::string_view prefix, std::string_view suffix) const {
    for (size_t i = 0; i < 4; ++i) {
        if (const Ref<Object> prism = Prisms()[i])
            prism->SetName(fmt::format("{}{}{}", prefix, i + 1, suffix));
    }
}

void ControllerSlope::CopyFromRemoteControl(RemoteControl& source) {
    ConvertingController::CopyFromRemoteControl(source);
    CopyAngleFromRemoteControl(source);
}

void ControllerSlope::CopyAngleFromRemoteControl(const RemoteControl& source) {
    unghiRampa = source.controller->Get<ControllerSlope>()->unghiRampa;
    const PresetsSlope& original = PanelOf<PresetsSlope>(source);
    PresetsSlope& panel = PanelOf<PresetsSlope>(*remoteControl);
    panel.lockHeight = original.lockHeight;
    panel.lockLenght = original.lockLenght;
    panel.angle = original.angle;
}

void PresetsSlope::Describe(Fields<PresetsSlope>& fields) {
    fields.Add("angle", &PresetsSlope::angle);
    fields.Add("lockLenght", &PresetsSlope::lockLenght);
    fields.Add("lockHeight", &PresetsSlope::lockHeight);
}

void PresetsSlope::SetValues() {
    // Only the first call does this, so that the field's initial 0 isn't forced on the box.
    if (std::exchange(init, false)) angle = FirstAngle();
    Vec3 size = object.LocalScale();
    ApplyLock(lockLenght, lockedLenght, size.z);
    ApplyLock(lockHeight, lockedHeight, size.y);
    object.SetLocalScale(size);

    // With both locks open no size is singled out to follow the angle, and with both closed none
    // may change, so the angle is measured from the box once the locks are applied.
    if (lockLenght == lockHeight) {
        angle = GetAngle();
    } else {
        // A slope of 0 or 90 degrees has no usable length or height to solve for; an input of 120
        // becomes 89.
        angle = Clamp(angle, 1, 89);
        lockHeight ? SeteazaUnghiPastrezaInaltimea(angle) : SeteazaUnghiPastreazaLungimea(angle);
    }
    controller->unghiRampa = angle;
}

void PresetsSlope::SeteazaUnghiPastrezaInaltimea(float unghi) {
    const Vec3 size = object.LocalScale();
    object.SetLocalScale({size.x, size.y, LengthFor(unghi, size)});
}

void PresetsSlope::SeteazaUnghiPastreazaLungimea(float unghi) {
    const Vec3 size = object.LocalScale();
    object.SetLocalScale({size.x, HeightFor(unghi, size), size.z});
}

void ControllerFloorSlope::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsFloorSlope>();
}

void ControllerFloorSlope::Setup() {
    SetNames();
    ControllerSlope::Setup();
}

void ControllerFloorSlope::SetNames() {
    if (cub) cub->SetName(GroundName("FloorSlope"));
    NamePrisms("FloorSlopePrism", GroundName(""));
}

void ControllerFloorSlope::PrepareForGame() {
    BumpySurface::FreezeAllUnder(object);
    ControllerSlope::PrepareForGame();
}

}  // namespace level_elements
