/*
 * Makes a sloped slab and its prisms travel as one platform. The shape comes from ControllerSlope,
 * to which this adds the markers, the travel settings and texture coordinates for both faces. On
 * hand-over only the slab is driven, and the prisms are listed as its dependencies, each with its
 * offset from the slab.
 */
#include "level_elements/controllers/controller_platform_mobile_slope.h"

#include "engine/physics/rigid_body.h"
#include "level_elements/behaviours/platform_mobile.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {

void ControllerPlatformMobileSlope::Describe(Fields<ControllerPlatformMobileSlope>& fields) {
    fields.Inherit<ControllerSlope>();
    fields.Inherit<PlatformTravel>();
}

void ControllerPlatformMobileSlope::EquipBox(RemoteControl& box) {
    CreateMarkers(*box.object.Add<PresetsPlatformMobileSlope>(), box);
}

// Unlike a sloped floor it can be seen from below, so both faces of the slab carry on into the prisms.
void ControllerPlatformMobileSlope::SetupUVs() {
    const SlopeGeometry slope{Size(), platformMobileSlopeHeight};
    // Half of each in repeats of the texture, which is 4 m long on the faces.
    const float across = width / 8, slab = slope.slabLength / 8, prism = slope.prismLength / 8;
    const UvPattern edgeHeight{"+0+0", 1, 0};
    MapRuns(cub, {{0, {"-+-+", across}, {"-++-", slab}},
                  {4, {"+--+", across}, {"+-+-", slab}},
                  {16, {"+--+", 2 * slab}, edgeHeight},
                  {20, {"-++-", 2 * slab}, edgeHeight}});

    const UvPattern lower{"00++00", 1, 0}, upper{"++00++", 1, 0};
    const UvPattern innerSides{"-+--+-", prism}, outerSides{"-+--+-", 2 * prism};
    // The offsets carry the slab's coordinate on. With slab 1 and prism 0.25 the inner faces are
    // offset by 1.5 and the outer ones by 1.75, so the texture doesn't start afresh on each piece.
    const UvRun innerFace{8, {"-+++--", across}, {"+0+0+0", prism, 0.5f + slab}};
    const UvRun outerFace{8, {"+---++", across}, {"0+0+0+", prism, 0.5f + slab + prism}};
    const UvRun end{0, {"-+-+", across}, {"+--+", platformMobileSlopeHeight / 8}};
    // Prisms 1 and 4 are the outer ones and alone have an end face to map, while 2 and 3 adjoin
    // the slab.
    MapRuns(prisma1, {{14, outerSides, lower}, outerFace, end});
    MapRuns(prisma2, {{14, innerSides, lower}, innerFace});
    MapRuns(prisma3, {{14, innerSides, upper}, innerFace});
    MapRuns(prisma4, {{14, outerSides, upper}, outerFace, end});
}

void ControllerPlatformMobileSlope::SetNames() {
    cub->SetName("Platform Mobile Slope");
    NamePrisms("Platform Mobile Slope Prisma ");
}

void ControllerPlatformMobileSlope::HandOver() {
    PlatformMobile& platform = Drive(*cub, object);
    for (const Ref<Object>& prism : Prisms()) {
        // Skipping a missing prism before either push keeps the two lists the same length, so that
        // one index finds both a body and its offset.
        if (!prism) continue;
        platform.dependencies.push_back(prism->Get<RigidBody>());
        // Taken from where the pieces stand now: a slab at height 2 and a prism at height 1 give
        // an offset of -1 in y.
        platform.dependenciesOffsets.push_back(prism->Position() - cub->Position());
    }
    Discard(*start);
    Discard(*finish);
}

void ControllerPlatformMobileSlope::CopyFromRemoteControl(RemoteControl& source) {
    CopyPoseFromRemoteControl(source);
    using Panel = PresetsPlatformMobileSlope;
    PanelOf<Panel>(*remoteControl).CopyTravel(PanelOf<Panel>(source));
    // The angle is no part of the pose or the travel, so it needs a step of its own.
    CopyAngleFromRemoteControl(source);
}

void ControllerPlatformMobileSlopeTarget::Describe(Fields<ControllerPlatformMobileSlopeTarget>& fields) {
    fields.Inherit<ControllerMarker>();
    fields.Inherit<SlopePieces>();
}

void PresetsPlatformMobileSlope::Describe(Fields<PresetsPlatformMobileSlope>& fields) {
    fields.Inherit<PresetsSlope>();
    fields.Inherit<PlatformTravelPanel>();
}

void PresetsPlatformMobileSlope::SetValues() {
    Push(Platform());
    // This override hides the slope panel's version, so without this call the slope's own values
    // would not reach the controller.
    PresetsSlope::SetValues();
}

}  // namespace level_elements
