/*
 * Sets up the guns and the ball dropper, and moves their settings between panels, controllers and
 * launchers. The straight gun fires from its own FixedUpdate once its level is ready. The portal
 * gun and the dropper instead add a launcher component to their own object in HandOver, fill it
 * with their settings, and leave the object behind when the controller retires.
 */
#include "level_elements/controllers/launchers.h"

#include "level_elements/behaviours/launchers/bullet_ball.h"

namespace level_elements {

void ControllerBulletBallSpawner::Describe(Fields<ControllerBulletBallSpawner>& fields) {
    fields.Inherit<FixedSize>();
    DescribeTiming(fields);
    DescribeAmmunition(fields);
}

void ControllerBulletBallSpawner::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsBulletBallSpawner>();
}

void ControllerBulletBallSpawner::CopyFromRemoteControl(RemoteControl& source) {
    FixedSize::CopyFromRemoteControl(source);
    // CopyFrom sets this gun's timing and speed and then refreshes the panel from the gun, so the
    // two can't differ afterwards.
    PanelOf<PresetsBulletBallSpawner>(*remoteControl)
        .CopyFrom(*source.controller->Get<ControllerBulletBallSpawner>());
}

void ControllerBulletBallSpawner::FixedUpdate() {
    // The check on isActive comes first, so the timer doesn't advance until the level is ready,
    // and the first interval is counted from then.
    if (isActive && timer.Step(Timing())) Shot();
}

void ControllerBulletBallSpawner::Shot() {
    const Vec3 start = object.Position();
    const Ref<Object> bullet = bulletBall.Instantiate(start, bulletBall.Root().LocalRotation(), object);
    // The bullet's path is a straight line from the gun along its forward axis: from the origin,
    // facing +z with a range of 200, it ends at z = 200.
    bullet->Get<BulletBall>()->Shot(start, start + object.Forward() * bulletRange, bulletSpeed, true);
}

void LauncherController::Describe(Fields<LauncherController>& fields) {
    fields.Inherit<ConvertingController>();
    DescribeTiming(fields);
}

void LauncherController::Retire() {
    // The object outlives this component, so the link from its box is cleared before the component
    // goes; otherwise it would still refer to a discarded controller. There may be no box.
    if (remoteControl) remoteControl->controller = nullptr;
    Discard(*this);
}

void ControllerBulletBallSpawner2::Describe(Fields<ControllerBulletBallSpawner2>& fields) {
    fields.Inherit<LauncherController>();
    DescribeAmmunition(fields);
    fields.Add("spawner", &ControllerBulletBallSpawner2::spawner);
    fields.Add("receiver", &ControllerBulletBallSpawner2::receiver);
    fields.Add("startPortal", &ControllerBulletBallSpawner2::startPortal);
    fields.Add("endPortal", &ControllerBulletBallSpawner2::endPortal);
}

void ControllerBulletBallSpawner2::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsBulletBallSpawner2>();
}

void ControllerBulletBallSpawner2::RequireMarkers() const {
    if (!spawner || !receiver)
        throw AssetError{object.Path() + ": a portal gun needs its \"spawner\" and \"receiver\" markers"};
}

void ControllerBulletBallSpawner2::Setup() {
    RequireMarkers();
    // Each marker sits half a unit inside its end of the box, which is centred on the object. A
    // range of 10 puts them 4.5 behind and 4.5 ahead.
    const Vec3 toReceiver = kForward * (bulletRange / 2 - 0.5f);
    spawner->SetLocalPosition(-toReceiver);
    receiver->SetLocalPosition(toReceiver);
}

void ControllerBulletBallSpawner2::SetParenting() {
    // The object itself becomes the gun, so the portals are its children and move with it.
    startPortal->SetParent(object);
    endPortal->SetParent(object);
}

void ControllerBulletBallSpawner2::HandOver() {
    // Checked before anything is added, so a missing marker doesn't leave a half-filled gun on the
    // object.
    RequireMarkers();
    BulletBallSpawner2& gun = *object.Add<BulletBallSpawner2>();
    gun.Timing() = Timing();
    // The cast narrows the assignment to the Ammunition part, leaving the gun's other fields
    // alone.
    static_cast<Ammunition&>(gun) = *this;
    // The path's ends are where Setup put the markers, and must be read before the markers are
    // discarded below.
    gun.bulletStartLocal = spawner->LocalPosition();
    gun.bulletEndLocal = receiver->LocalPosition();
    Discard(*spawner);
    Discard(*receiver);
}

void ControllerBulletBallSpawner2::CopyFromRemoteControl(RemoteControl& source) {
    LauncherController::CopyFromRemoteControl(source);
    PanelOf<PresetsBulletBallSpawner2>(*remoteControl)
        .CopyFrom(*source.controller->Get<ControllerBulletBallSpawner2>());
}

void ControllerBrolvexSpawner::Describe(Fields<ControllerBrolvexSpawner>& fields) {
    fields.Inherit<FixedSize>();
    fields.Add("brolvex", &ControllerBrolvexSpawner::brolvex);
    fields.Add("fallDistance", &ControllerBrolvexSpawner::fallDistance);
    fields.Add("ballDummy", &ControllerBrolvexSpawner::ballDummy);
}

void ControllerBrolvexSpawner::EquipBox(RemoteControl& box) {
    box.object.Add<PresetsBrolvexSpawner>();
}

void ControllerBrolvexSpawner::HandOver() {
    BrolvexSpawner& dropper = *object.Add<BrolvexSpawner>();
    dropper.Timing() = Timing();
    dropper.brolvex = brolvex;
    dropper.fallDistance = fallDistance;
    // The dummy only shows the ball during editing, and a dropper without one is valid.
    if (ballDummy) Discard(*ballDummy);
}

void ControllerBrolvexSpawner::CopyFromRemoteControl(RemoteControl& source) {
    FixedSize::CopyFromRemoteControl(source);
    Timing() = source.controller->Get<ControllerBrolvexSpawner>()->Timing();
    PanelOf<PresetsBrolvexSpawner>(*remoteControl).Timing() = Timing();
}

void PresetsBrolvexSpawner::Describe(Fields<PresetsBrolvexSpawner>& fields) {
    fields.Inherit<LauncherPresets>();
    fields.Add("fallDistance", &PresetsBrolvexSpawner::fallDistance);
}

void PresetsBrolvexSpawner::SetValues() {
    // The base goes first and puts the timing in range: the interval is at least 0.1, and the
    // variation at most 0.4 of it, so an interval of 2 allows 0.8.
    LauncherPresets::SetValues();
    controller->fallDistance = fallDistance;
}

void PresetsBrolvexSpawner::TakeValues() {
    LauncherPresets::TakeValues();
    fallDistance = controller->fallDistance;
}

}  // namespace level_elements
