/*
 * Builds two props, a loose box or ball and a trampoline, from what their controllers hold. While
 * authoring, the trampoline's force starts in the controller, is taken by the panel once and is
 * pushed back from there. HandOver puts the values into the rigid body or the behaviour.
 */
#include "level_elements/controllers/props.h"

#include "level_elements/behaviours/push_object.h"
#include "level_elements/behaviours/trampoline.h"
#include "level_elements/controllers/texture_mapping.h"

namespace level_elements {

void ControllerPushBox::Describe(Fields<ControllerPushBox>& fields) {
    fields.Inherit<SizedController>();
    fields.Add("box", &ControllerPushBox::box);
    fields.Add("density", &ControllerPushBox::density);
    fields.Add("objectType", &ControllerPushBox::objectType);
}

void ControllerPushBox::SetupUVs() {
    if (objectType != PushObjectType::box) return;
    MapVertices(*box, [this](const MeshVertex& vertex) -> Vec2 {
        // The step gives 0 or 1 on each axis, so the coordinates run from 0 to the box's size: on
        // a box of 2 by 1 by 3, the top spans 2 by 3 units.
        const Vec3 corner = glm::step(0.f, vertex.position) * BoxSize();
        const Vec3 facing = glm::abs(vertex.normal);
        if (facing.y > 0.1f) return {corner.x, corner.z};
        if (facing.z > 0.1f) return {corner.x, corner.y};
        if (facing.x > 0.1f) return {corner.z, corner.y};
        return vertex.uv;
    });
}

void ControllerPushBox::HandOver() {
    RigidBody& body = *box->Get<RigidBody>();
    // A ball weighs by its box's volume as well: 2 by 1 by 3 at density 3 gives 18.
    body.mass = density * width * height * length;
    body.maxAngularVelocity = 20;
    box->Add<PushObject>()->fallDistance = 400;
}

void ControllerTrampoline::Describe(Fields<ControllerTrampoline>& fields) {
    fields.Inherit<FixedSize>();
    fields.Add("force", &ControllerTrampoline::force);
    fields.Add("trampoline", &ControllerTrampoline::trampoline);
    fields.Add("trampolineParts", &ControllerTrampoline::trampolineParts);
}

void ControllerTrampoline::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsTrampoline>();
}

std::vector<Ref<Object>> ControllerTrampoline::StaticPieces() const {
    std::vector<Ref<Object>> pieces = trampolineParts;
    pieces.push_back(trampoline->object);
    return pieces;
}

void ControllerTrampoline::SetNames() {
    for (const Ref<Object>& piece : StaticPieces()) piece->SetName("Trampoline" + piece->Name());
}

void ControllerTrampoline::HandOver() {
    trampoline->force = force;
}

void ControllerTrampoline::CopyFromRemoteControl(RemoteControl& source) {
    FixedSize::CopyFromRemoteControl(source);
    // The force goes to the panel, since the panel would overwrite one set on the controller.
    PanelOf<PresetsTrampoline>(*remoteControl).force = PanelOf<PresetsTrampoline>(source).force;
}

void PresetsTrampoline::Describe(Fields<PresetsTrampoline>& fields) {
    fields.Add("force", &PresetsTrampoline::force);
}

}  // namespace level_elements
