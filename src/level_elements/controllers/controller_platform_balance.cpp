/*
 * Builds a plank as wide and long as its box allows and turns it into a balancing platform when
 * the level is placed. The panel pushes its values into the controller, and Setup and SetupUVs
 * derive the pieces from those and from the box's width and length. HandOver then copies the tilt
 * settings onto the plank, which outlives the controller.
 */
#include "level_elements/controllers/controller_platform_balance.h"

#include "level_elements/behaviours/platform_balance.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {
namespace {

// The plank is this much shorter than its box, so that its ends swing clear of their neighbours.
constexpr float kEndClearance = 0.25f;

}  // namespace

void ControllerPlatformBalance::Describe(Fields<ControllerPlatformBalance>& fields) {
    fields.Inherit<ConvertingController>();
    DescribeValues(fields);
    fields.Add("unit", &ControllerPlatformBalance::unit);
    fields.Add("lungime", &ControllerPlatformBalance::lungime);
    fields.Add("latime", &ControllerPlatformBalance::latime);
    fields.Add("grosime", &ControllerPlatformBalance::grosime);
    fields.Add("cub", &ControllerPlatformBalance::cub);
    fields.Add("nutRight", &ControllerPlatformBalance::nutRight);
    fields.Add("nutLeft", &ControllerPlatformBalance::nutLeft);
    fields.Add("nutWidth", &ControllerPlatformBalance::nutWidth);
}

void ControllerPlatformBalance::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPlatformBalance>();
}

// The box's height is not read, so the thickness stays at grosime whatever the box is scaled to.
void ControllerPlatformBalance::TakeSize(Vec3 boxSize) {
    latime = boxSize.x;
    lungime = boxSize.z;
}

void ControllerPlatformBalance::Setup() {
    // With latime 1 and nutWidth 0.131 the plank is 0.738 wide and the nuts sit 0.369 either side
    // of the middle, at its edges. Without nuts it takes the full width.
    const float plankWidth = latime - (includeNuts ? 2 * nutWidth : 0);
    // The quarter turn about x lays the mesh's y along the platform's length and leaves its z as
    // the thickness, hence the order of the sizes. A lungime of 10 with unit 1 gives a plank 9.75
    // long.
    if (cub)
        cub->SetLocalPose({}, Euler(-90, 0, 0), Vec3{plankWidth, lungime - kEndClearance, grosime} / unit);
    if (nutLeft) nutLeft->SetLocalPosition(-kRight * plankWidth / 2.f);
    if (nutRight) nutRight->SetLocalPosition(kRight * plankWidth / 2.f);
}

void ControllerPlatformBalance::SetupUVs() {
    if (!cub) return;
    MapVertices(*cub, [this](const MeshVertex& vertex) -> Vec2 {
        // Only the faces that look along the mesh's z, the top and the underside once turned, are
        // remapped. There v is 0 on the middle line and -lungime / 4 elsewhere, so the texture
        // mirrors about the axle: a lungime of 10 gives -2.5 at both ends.
        if (!NearlyEqual(glm::abs(vertex.normal), kForward)) return vertex.uv;
        return {0.5f + Sign(vertex.position.x) * latime / 8, vertex.position.y == 0 ? 0 : -lungime / 4};
    });
    MapRuns(cub, {{8, {"-++--++-", latime / 4}, {"0+0+0+0+", 1, 0}},
                  {16, {"0++-0-0++-0-", lungime / 4, 0}, {"0+00++0+00++", 1, 0}}});
}

void ControllerPlatformBalance::SetNames() {
    cub->SetName("Platform Balance");
    if (nutLeft) nutLeft->SetName("Platform Balance Nut Left");
    if (nutRight) nutRight->SetName("Platform Balance Nut Right");
}

void ControllerPlatformBalance::HandOver() {
    // The behaviour goes on the plank because this controller retires after the hand-over.
    PlatformBalance& plank = *cub->Add<PlatformBalance>();
    plank.angleLimit = unghiMaxim;
    plank.autoMovement = autoMovement;
    plank.autoMovementSpeed = autoMovementSpeed;
    plank.autoMovementStartDelay = startDelay;
}

void PresetsPlatformBalance::SetValues() {
    controller->includeNuts = includeNuts;
    controller->unghiMaxim = unghiMaxim;
    controller->autoMovement = autoMovement;
    // This copies all five values. While the swing is off, the controller keeps the speed and
    // delay it had, and only the three above are updated.
    if (autoMovement) controller->Values() = Values();
}

}  // namespace level_elements
