/*
 * Asks the shot timer in each physics step whether an active launcher is due, and lets the
 * concrete launcher instantiate its template and send the result off. The portal gun shoots
 * between two world points fixed at activation, while the dropper reads its own position at every
 * shot.
 */
#include "level_elements/behaviours/launchers/spawners.h"

#include "level_elements/behaviours/launchers/brolvex.h"
#include "level_elements/behaviours/launchers/bullet_ball.h"

namespace level_elements {

void Launcher::FixedUpdate() {
    // The order of the test matters: an inactive launcher never steps its timer, so none of the
    // delay is used up before activation.
    if (isActive && timer.Step(Timing())) Shot();
}

void BulletBallSpawner2::Describe(Fields<BulletBallSpawner2>& fields) {
    fields.Inherit<Launcher>();
    DescribeAmmunition(fields);
    fields.Add("bulletStartLocal", &BulletBallSpawner2::bulletStartLocal);
    fields.Add("bulletEndLocal", &BulletBallSpawner2::bulletEndLocal);
}

void BulletBallSpawner2::Activate() {
    // The ends are turned into world points once, so a gun that moves later still fires between
    // the old ones.
    bulletStart = object.TransformPoint(bulletStartLocal);
    bulletEnd = object.TransformPoint(bulletEndLocal);
    Launcher::Activate();
}

void BulletBallSpawner2::Shot() {
    const Ref<Object> bullet =
        bulletBall.Instantiate(bulletStart, object.Rotation() * Euler(-90, 0, 0), object);
    bullet->Get<BulletBall>()->Shot(bulletStart, bulletEnd, bulletSpeed, false);
}

void BrolvexSpawner::Describe(Fields<BrolvexSpawner>& fields) {
    fields.Inherit<Launcher>();
    fields.Add("brolvex", &BrolvexSpawner::brolvex);
    fields.Add("fallDistance", &BrolvexSpawner::fallDistance);
}

void BrolvexSpawner::Shot() {
    // The template root's own rotation is applied on top of the spawner's, so a tilt given to the
    // template is kept.
    const Quat rotation = object.Rotation() * brolvex.Root().LocalRotation();
    const Ref<Brolvex> ball = brolvex.Instantiate(object.Position(), rotation, object)->Get<Brolvex>();
    // The positive distance becomes a negative limit, 100 giving -100, and is set before the ball
    // is shot.
    ball->destroyYLimit = -fallDistance;
    ball->Shot(object.Position());
}

}  // namespace level_elements
