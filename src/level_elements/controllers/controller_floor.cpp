/*
 * Lays out a floor slab from the width and length of its remote control's box. Setup either
 * stretches the block over the whole slab or shrinks it to make room for four margins, while
 * SetupUVs maps it by the full size in both cases.
 */
#include "level_elements/controllers/controller_floor.h"

#include "level_elements/controllers/bumpy_surface.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {

void ControllerFloor::Describe(Fields<ControllerFloor>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Add("length", &ControllerFloor::length);
    fields.Add("width", &ControllerFloor::width);
    fields.Add("cub", &ControllerFloor::cub);
    fields.Add("cubMarginLeft", &ControllerFloor::cubMarginLeft);
    fields.Add("cubMarginRight", &ControllerFloor::cubMarginRight);
    fields.Add("cubMarginForward", &ControllerFloor::cubMarginForward);
    fields.Add("cubMarginBack", &ControllerFloor::cubMarginBack);
    fields.Add("theCollider", &ControllerFloor::theCollider);
    fields.Add("marginLateralWidth", &ControllerFloor::marginLateralWidth);
    fields.Add("marginForwardWidth", &ControllerFloor::marginForwardWidth);
}

void ControllerFloor::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    length = boxSize.z;
    // Setup gives the size to the pieces, so a scale on the object itself would come on top of it.
    object.SetLocalScale(Vec3{1});
}

void ControllerFloor::Setup() {
    SetNames();
    RaiseTo(0.01f, marginLateralWidth, marginForwardWidth);
    // The block's mesh is a quarter of a unit high and stands on its origin.
    cub->SetLocalPosition({0, -floorHeight / 2, 0});
    if (!cubMarginLeft || !cubMarginRight || !cubMarginForward || !cubMarginBack)
        return cub->SetLocalScale({width, 4 * floorHeight, length});

    // With width 4 and lateral margins of 0.1 the block is 3.8 wide, and the right margin is
    // centred at 1.95, reaching from 1.9 to 2. The side margins run the full length and the end
    // ones only the inner width, so they don't overlap in the corners.
    const float innerWidth = width - 2 * marginLateralWidth;
    cub->SetLocalScale({innerWidth, 4 * floorHeight, length - 2 * marginForwardWidth});

    // A margin's mesh is a quarter of a unit each way.
    const auto placePair = [](Object& high, Object& low, Vec3 position, Vec3 size) {
        high.SetLocalPose(position, high.LocalRotation(), 4.f * size);
        low.SetLocalPose(-position, low.LocalRotation(), 4.f * size);
    };
    placePair(*cubMarginForward, *cubMarginBack, kForward * (length - marginForwardWidth) / 2.f,
              {innerWidth, floorHeight, marginForwardWidth});
    placePair(*cubMarginRight, *cubMarginLeft, kRight * (width - marginLateralWidth) / 2.f,
              {marginLateralWidth, floorHeight, length});
    if (theCollider) theCollider->SetLocalScale(BoxSize());
}

void ControllerFloor::SetupUVs() {
    MapSlab(*cub, {width, length});
}

void ControllerFloor::PrepareForGame() {
    // Must come first: the conversion ends by discarding the object, and a surface that is still
    // live clears its bumps when disabled.
    BumpySurface::FreezeAllUnder(object);
    ConvertingController::PrepareForGame();
}

}  // namespace level_elements
