/*
 * Names the pieces of two kinds of checkpoint and passes their numbers to the objects that work in
 * the game. The instant kind only has to copy its number to its trigger. The zone kind takes its
 * size from its remote control's box and has a second controller, the spawn marker, which its
 * panel creates and ties to it through spawnPoint. HandOver must come before Retire, because it
 * reads the marker that Retire discards.
 */
#include "level_elements/controllers/checkpoints.h"

#include "gameplay/level/checkpoint_instant.h"

namespace level_elements {
namespace {

// A number of -1 stands for none: "CP" stays "CP", while 3 gives "CP  3".
void NameWithNumber(Object& piece, std::string_view name, int number) {
    piece.SetName(number == -1 ? std::string{name} : fmt::format("{}  {}", name, number));
}

}  // namespace

void ControllerCheckpointInstant::Describe(Fields<ControllerCheckpointInstant>& fields) {
    fields.Inherit<FixedSize>();
    fields.Add("checkpointTrigger", &ControllerCheckpointInstant::checkpointTrigger);
    fields.Add("checkpointParticles", &ControllerCheckpointInstant::checkpointParticles);
    fields.Add("checkpointBoby", &ControllerCheckpointInstant::checkpointBoby);
    fields.Add("checkpointDummyBall", &ControllerCheckpointInstant::checkpointDummyBall);
    fields.Add("checkPointNumber", &ControllerCheckpointInstant::checkPointNumber);
}

void ControllerCheckpointInstant::SetNames() {
    NameWithNumber(object, "CP", checkPointNumber);
    NameWithNumber(checkpointTrigger->object, "Checkpoint Trigger", checkPointNumber);
    NameWithNumber(*checkpointParticles, "Checkpoint Particles", checkPointNumber);
    NameWithNumber(*checkpointBoby, "Checkpoint Body", checkPointNumber);
    NameWithNumber(*checkpointDummyBall, "Checkpoint Dummy Ball", checkPointNumber);
}

void ControllerCheckpointInstant::HandOver() {
    checkpointTrigger->checkPointNumber = checkPointNumber;
}

void ControllerCheckPoint::Describe(Fields<ControllerCheckPoint>& fields) {
    fields.Inherit<SizedController>();
    fields.Add("triggerBox", &ControllerCheckPoint::triggerBox);
    fields.Add("controllerSpawnTemplate", &ControllerCheckPoint::controllerSpawnTemplate);
    fields.Add("spawnPoint", &ControllerCheckPoint::spawnPoint);
    fields.Add("checkPointNumber", &ControllerCheckPoint::checkPointNumber);
}

void ControllerCheckPoint::TakeSize(Vec3 boxSize) {
    SizedController::TakeSize(boxSize);
    // The size is carried by the controller's object, which is why Setup gives the trigger box a
    // local scale of 1.
    object.SetLocalScale(boxSize);
}

void ControllerCheckPoint::EquipBox(RemoteControl& box) {
    using enum BoxAlignment;
    PresetsCheckPoint& panel = *box.object.Add<PresetsCheckPoint>();
    panel.SetupControllerSpawn(controllerSpawnTemplate);
    // The marker's box is used straight away, so Create must return a marker whose remoteControl
    // is set.
    panel.controllerSpawn->remoteControl->AlignTo(box, {{Center, LeftIn, Center}, {}});
}

void ControllerCheckPoint::Setup() {
    SetNames();
    triggerBox->SetLocalPose({}, {}, Vec3{1});
}

void ControllerCheckPoint::SetNames() {
    NameWithNumber(object, "CP", checkPointNumber);
    NameWithNumber(*triggerBox, "Checkpoint", checkPointNumber);
}

void ControllerCheckPoint::HandOver() {
    SetStatic(true);
    gameplay::Checkpoint& checkpoint = *triggerBox->Get<gameplay::Checkpoint>();
    // The marker is discarded on retiring, so its pose is copied to a new object that stays with
    // the trigger box.
    checkpoint.spawnPointObject = Object::Create("generated temporary spawn point", triggerBox);
    checkpoint.spawnPointObject->SetPose(spawnPoint->Position(), spawnPoint->Rotation());
    checkpoint.checkPointNumber = checkPointNumber;
}

void ControllerCheckPoint::Retire() {
    Discard(*spawnPoint);
    Discard(object);
}

void ControllerCheckPoint::CopyFromRemoteControl(RemoteControl& source) {
    SizedController::CopyFromRemoteControl(source);
    const Object& original = PanelOf<PresetsCheckPoint>(source).controllerSpawn->object;
    RemoteControl& markerBox = *PanelOf<PresetsCheckPoint>(*remoteControl).controllerSpawn->remoteControl;
    // EquipBox has aligned the marker's box to the zone's; that tie is undone first, so that the
    // copied position and rotation stand on their own.
    markerBox.ClearAlignment();
    markerBox.SetPosition(original.Position());
    markerBox.object.SetRotation(original.Rotation());
}

void PresetsCheckPoint::SetupControllerSpawn(const Template& markerTemplate) {
    controllerSpawn = ControllerMarker::Create<ControllerCheckPointSpawn>(markerTemplate, Box());
}

void PresetsCheckPoint::SetValues() {
    // Only an empty spawnPoint is filled; one that is already set stays.
    if (!controller->spawnPoint && controllerSpawn) controller->spawnPoint = controllerSpawn->object;
}

}  // namespace level_elements
