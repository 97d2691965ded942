/*
 * Builds an upright flap on an axle and, when the level is placed, leaves the flap, the base and
 * the axle's collider behind as a working hinge. The width comes from the box, while the flap's
 * length and angle come from the panel. The pivot carries the angle and marks the point about
 * which the finished flap turns, so it has to last until HandOver has read it.
 */
#include "level_elements/controllers/controller_platform_hinge.h"

#include "level_elements/behaviours/platform_hinge.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {

void ControllerPlatformHinge::Describe(Fields<ControllerPlatformHinge>& fields) {
    fields.Inherit<ConvertingController>();
    DescribeValues(fields);
    fields.Add("hinge", &ControllerPlatformHinge::hinge);
    fields.Add("platformPivot", &ControllerPlatformHinge::platformPivot);
    fields.Add("platform", &ControllerPlatformHinge::platform);
    fields.Add("platformBalama1", &ControllerPlatformHinge::platformBalama1);
    fields.Add("platformBalama2", &ControllerPlatformHinge::platformBalama2);
    fields.Add("platformBase", &ControllerPlatformHinge::platformBase);
    fields.Add("width", &ControllerPlatformHinge::width);
    fields.Add("height", &ControllerPlatformHinge::height);
}

void ControllerPlatformHinge::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsPlatformHinge>();
}

void ControllerPlatformHinge::ResizeBox(RemoteControl& box) {
    ResizeSlabBox(box);
    // A manual scale would keep its own z, but this box is as deep as the base is high, so only
    // its width can be changed by hand.
    if (box.manualScale) box.scale.z = height;
}

void ControllerPlatformHinge::Setup() {
    platform->SetLocalScale({width, platformLenght, height / 2});
    // With height 0.5 and platformLenght 1 the flap's middle is 0.75 up, so the flap runs from
    // 0.25, half the base's height, to 1.25.
    platform->SetLocalPosition(kUp * (height + platformLenght) / 2.f);
    platformPivot->SetLocalEulerAngles({platformAngle, 0, 0});
    hinge->SetLocalScale({height, (width + 0.4f) / 2, height});
    // Each knuckle stays half a unit in from its edge: a width of 3 puts them at -1 and 1, and a
    // width of 1 puts both in the middle.
    platformBalama1->SetLocalPosition(-kRight * (width - 1) / 2.f);
    platformBalama2->SetLocalPosition(kRight * (width - 1) / 2.f);
    platformBase->SetLocalScale({(width - 0.3f) / 0.7f, 1, 1});
}

void ControllerPlatformHinge::SetupUVs() {
    MapVertices(*platform, [this](const MeshVertex& vertex) {
        // Only the two broad faces are remapped. A width of 3 gives u from -1 to 2, three repeats
        // about the middle, so the texture keeps its size as the flap grows.
        if (std::abs(vertex.normal.z) <= 0.1f) return vertex.uv;
        return Vec2{Sign(vertex.position.x) * width, Sign(vertex.position.y) * platformLenght} / 2.f + 0.5f;
    });
}

void ControllerPlatformHinge::SetNames() {
    platform->SetName("Platform Hinge");
    hinge->SetName("Platform Hinge Base Collider");
    platformBase->SetName("Platform Hinge Base");
}

// Replaces the base's move of every child: the knuckles go under the flap so that they swing with
// it, and the pivot is not released.
void ControllerPlatformHinge::SetParenting() {
    for (const Ref<Object>& piece : {platform, platformBase, hinge}) Release(*piece);
    platformBalama1->SetParent(platform);
    platformBalama2->SetParent(platform);
}

void ControllerPlatformHinge::HandOver() {
    PlatformHinge& flap = *platform->Add<PlatformHinge>();
    flap.width = width;
    flap.platformLenght = platformLenght;
    // The flap's own origin is its middle, about which it would spin instead of falling over.
    flap.anchor = platform->InverseTransformPoint(platformPivot->Position());
}

void ControllerPlatformHinge::CopyFromRemoteControl(RemoteControl& source) {
    ConvertingController::CopyFromRemoteControl(source);
    Values() = source.controller->Get<ControllerPlatformHinge>()->Values();
    // The panel needs the values too, because its SetValues overwrites the controller's and would
    // undo the copy.
    PanelOf<PresetsPlatformHinge>(*remoteControl).Values() = Values();
}

void PresetsPlatformHinge::SetValues() {
    // Raising the panel's own value first keeps the two in step: an entry of 0 becomes 0.1 in
    // both.
    platformLenght = std::max(platformLenght, kSmallestFlap);
    controller->Values() = Values();
}

}  // namespace level_elements
