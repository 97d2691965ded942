/*
 * Builds a level slab as wide and long as its box and sets it travelling when the level is placed,
 * with a marker at either end of the run. Platform and markers share FitSlab, so a marker shows
 * the slab just as it will lie. Sizes come from the box's scale, whereas the travel settings pass
 * through the panel.
 */
#include "level_elements/controllers/controller_platform_mobile.h"

#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

// The slab's middle lies 0.25 below the origin, which brings its top level with it. The height
// scale of 4 * 0.5 = 2 suits a mesh a quarter of a unit thick.
void FitSlab(Object& slab, float width, float length) {
    constexpr float thickness = ControllerGeneric::floorHeight;
    slab.SetLocalPose({0, -thickness / 2, 0}, {}, {width, 4 * thickness, length});
}

}  // namespace

void ControllerPlatformMobile::Describe(Fields<ControllerPlatformMobile>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Inherit<PlatformTravel>();
    fields.Add("unit", &ControllerPlatformMobile::unit);
    fields.Add("length", &ControllerPlatformMobile::length);
    fields.Add("width", &ControllerPlatformMobile::width);
    fields.Add("cube", &ControllerPlatformMobile::cube);
}

void ControllerPlatformMobile::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    length = boxSize.z;
}

void ControllerPlatformMobile::EquipBox(RemoteControl& box) {
    CreateMarkers(*box.object.Add<PresetsPlatformMobile>(), box);
}

void ControllerPlatformMobile::Setup() {
    FitSlab(*cube, width, length);
}

void ControllerPlatformMobile::SetupUVs() {
    MapSlab(*cube, {.width = width, .length = length, .mapsUnderside = true});
}

void ControllerPlatformMobile::HandOver() {
    Drive(*cube, object);
    // Outside play Discard acts at once, so the markers may go only after Drive has finished.
    Discard(*start);
    Discard(*finish);
}

void ControllerPlatformMobile::CopyFromRemoteControl(RemoteControl& source) {
    // The pose includes the box's scale, so width and length follow when TakeSize next reads the
    // box.
    CopyPoseFromRemoteControl(source);
    PanelOf<PresetsPlatformMobile>(*remoteControl).CopyTravel(PanelOf<PresetsPlatformMobile>(source));
}

void ControllerPlatformMobileTarget::Describe(Fields<ControllerPlatformMobileTarget>& fields) {
    fields.Inherit<ControllerMarker>();
    fields.Add("unit", &ControllerPlatformMobileTarget::unit);
    fields.Add("lungime", &ControllerPlatformMobileTarget::lungime);
    fields.Add("latime", &ControllerPlatformMobileTarget::latime);
    fields.Add("cub", &ControllerPlatformMobileTarget::cub);
}

void ControllerPlatformMobileTarget::TakeSize(Vec3 boxSize) {
    latime = boxSize.x;
    lungime = boxSize.z;
}

void ControllerPlatformMobileTarget::Setup() {
    FitSlab(*cub, latime, lungime);
}

}  // namespace level_elements
