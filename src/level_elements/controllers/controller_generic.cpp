/*
 * Keeps a controller in step with its remote control, the box by which it is moved and scaled, and
 * turns it into plain level objects for the game. While authoring, each update rebuilds the
 * controller: pose and size flow from the box to the controller, and the clamped size flows back.
 * Once its level is in place, a converting controller names its pieces, releases them, hands over
 * its values and retires. The Copy methods take pose, scale and alignment from another
 * controller's box.
 */
#include "level_elements/controllers/controller_generic.h"

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "framework/behaviours/lifetime.h"
#include "gameplay/level/level_controller.h"

namespace level_elements {

using gameplay::LevelController;

void ControllerGeneric::Describe(Fields<ControllerGeneric>& fields) {
    fields.Add("remoteControl", &ControllerGeneric::remoteControl);
    fields.Add("needsRefresh", &ControllerGeneric::needsRefresh);
    fields.Handler("SetupRemoteControl", &ControllerGeneric::SetupRemoteControl);
}

void ControllerGeneric::Awake() {
    if (!World::IsPlaying()) return;
    LevelController::LevelInPlaceEvent.Add(this, &ControllerGeneric::OnLevelInPlace);
    LevelController::LevelReadyEvent.Add(this, &ControllerGeneric::OnLevelReady);
}

void ControllerGeneric::Update() {
    if (World::IsAuthoring()) Rebuild();
}

void ControllerGeneric::Rebuild() {
    SetupRemoteControl();
    if (IsRemoteControlActive()) {
        const Object& box = remoteControl->object;
        object.SetPose(box.Position(), box.Rotation());
        TakeSize(box.LocalScale());
    }
    // Clamping stands between reading the box and writing it back: a conveyor's box of width 0.2
    // gives 0.2, then 0.5, and ResizeBox puts 0.5 on the box unless that is scaled manually. Setup
    // needs the clamped size too.
    ClampSizes();
    ResizeBox(*remoteControl);
    AssureParenting();
    Setup();
    SetupUVs();
}

void ControllerGeneric::ResizeBox(RemoteControl& box) {
    if (!box.manualScale) box.object.SetLocalScale(BoxSize());
}

void ControllerGeneric::ResizeSlabBox(RemoteControl& box) {
    ControllerGeneric::ResizeBox(box);
    // A slab's thickness is fixed, so even a manually scaled box has its height set.
    if (box.manualScale) box.scale.y = BoxSize().y;
}

void ControllerGeneric::SetupRemoteControl() {
    // The box is posed, scaled and equipped just once; doing so on each rebuild would undo the
    // moves made with it.
    if (remoteControl) return;
    InitRemoteControl();
    Object& box = remoteControl->object;
    box.SetName(box.Name() + object.Name());
    box.SetPose(object.Position(), object.Rotation());
    box.SetLocalScale(BoxSize());
    EquipBox(*remoteControl);
}

void ControllerGeneric::InitRemoteControl() {
    if (remoteControl) return;
    Ref<Object> remotes = FindObject("Remotes");
    if (!remotes) remotes = Object::Create("Remotes");
    remotes->GetOrAdd<DestroyIfNoChildren>();

    // With remotesCount at 7 the name is "rc0007 ", to which SetupRemoteControl appends the
    // object's own name.
    const Ref<Object> cube = Object::Create(fmt::format("rc{:04} ", remotesCount++), remotes);
    // Without a material it has bounds but isn't drawn.
    cube->Add<MeshRenderer>()->SetMesh(Assets::Load<Mesh>("meshes/cube"));
    cube->Add<BoxCollider>()->isTrigger = true;
    remoteControl = cube->Add<RemoteControl>();
    remoteControl->controller = object;
    remoteControl->remotesParent = remotes;
}

Ref<Object> ControllerGeneric::GetLevelParent() {
    if (!levelParent) levelParent = FindObject("LEVEL");
    if (!levelParent) {
        levelParent = Object::Create("LEVEL");
        levelParent->Add<LevelController>();
        levelParent->Add<DestroyIfNoChildren>();
    }
    return levelParent;
}

void ControllerGeneric::AssureParenting() {
    // Runs on each rebuild, so the parent is set only if it differs.
    if (const Ref<Object> level = GetLevelParent(); object.Parent() != level) object.SetParent(level);
}

void ControllerGeneric::SetStatic(bool value) {
    // Nothing happens if the state is already held, so a piece that is added later keeps its own
    // flag until the next change.
    if (value == staticState) return;
    staticState = value;
    for (const Ref<Object>& piece : StaticPieces()) {
        if (piece) piece->isStatic = value;
    }
}

void ControllerGeneric::CopyFromRemoteControl(RemoteControl& source) {
    CopyPoseFromRemoteControl(source);
    CopyParentingFromRemoteControl(source);
}

void ControllerGeneric::CopyPoseFromRemoteControl(const RemoteControl& source) {
    SetupRemoteControl();
    Object& box = remoteControl->object;
    // The parent comes first, because the local scale set below is relative to it.
    box.SetParent(source.object.Parent());
    remoteControl->SetPosition(source.object.Position());
    box.SetRotation(source.object.Rotation());
    box.SetLocalScale(source.object.LocalScale());
}

void ControllerGeneric::CopyParentingFromRemoteControl(const RemoteControl& source) {
    SetupRemoteControl();
    remoteControl->AlignTo(source.placementParent, source.GetAlignment());
}

std::string ControllerGeneric::GroundName(std::string name) const {
    return object.tag == "slippery" ? name + "Slippery" : name;
}

void ConvertingController::OnLevelInPlace(Ref<Object> levelRoot) {
    // Controllers of other levels hear the event as well and drop out here.
    if (IsOwnLevel(levelRoot)) PrepareForGame();
}

// The order matters: children are released before the object is discarded, or they would go with
// it, and HandOver still needs what Retire takes away.
void ConvertingController::PrepareForGame() {
    SetNames();
    SetParenting();
    HandOver();
    Retire();
}

void ConvertingController::SetParenting() {
    for (const Ref<Object>& child : object.Children()) Release(*child);
}

void ConvertingController::Retire() {
    object.SetName("will_destroy_" + object.Name());
    Discard(object);
}

void ConvertingController::Discard(Object& doomed) {
    World::IsPlaying() ? doomed.Destroy() : doomed.DestroyNow();
}

void ConvertingController::Discard(Component& doomed) {
    World::IsPlaying() ? doomed.Remove() : doomed.RemoveNow();
}

void SizedController::Describe(Fields<SizedController>& fields) {
    fields.Inherit<ConvertingController>();
    fields.Add("length", &SizedController::length);
    fields.Add("width", &SizedController::width);
    fields.Add("height", &SizedController::height);
}

void SizedController::TakeSize(Vec3 boxSize) {
    width = boxSize.x;
    height = boxSize.y;
    length = boxSize.z;
}

}  // namespace level_elements
