/*
 * Turns bodies and objects and scrolls a texture at steady rates, by adding up elapsed time. The
 * pendulum counts fixed steps, the others count frames. SteadyRotation keeps the angles, and its
 * subclasses choose whether to apply them locally or through a body.
 */
#include "level_elements/behaviours/tweened/steady_motion.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace level_elements {

void ObstaclePendulum::Describe(Fields<ObstaclePendulum>& fields) {
    fields.Add("speed", &ObstaclePendulum::speed);
    fields.Add("duration", &ObstaclePendulum::duration);
}

void ObstaclePendulum::Awake() {
    _rigidbody = object.Get<RigidBody>();
}

void ObstaclePendulum::FixedUpdate() {
    timer += Time::FixedDelta();
    if (timer > duration + kTimeTolerance) {
        timer = 0;
        phase = (phase + 1) % 4;
    }
    // The share of the quarter that has passed, so that each quarter takes the duration.
    const float share = duration > 0 ? std::min(timer / duration, 1.f) : 1;
    // With a speed of 30 the quarters run from 30 to 0, 0 to -30, -30 to 0 and 0 to 30. Each
    // begins at the angle where the last one ended, so resetting the timer causes no jump.
    const float shareByPhase[] = {1 - share, -share, share - 1, share};
    _rigidbody->MoveRotation(Euler(0, 0, speed * shareByPhase[phase]));
}

void SteadyRotation::Describe(Fields<SteadyRotation>& fields) {
    fields.Add("speed", &SteadyRotation::speed);
}

// A speed of 0.5 turns 1 degree in a frame of 0.02 s. Backward turns wrap as well, since glm::mod
// makes 350 of -10.
Quat SteadyRotation::Advance() {
    // Whole turns are dropped, or the angles would grow too coarse for a frame's share.
    angle = glm::mod(angle + speed * (100 * Time::Delta()), 360.f);
    return Euler(angle);
}

void AutoRotationPhysics::Start() {
    // World angles, because MoveRotation takes a world rotation.
    angle = object.EulerAngles();
    _rigidbody = object.Get<RigidBody>();
}

void AutoRotationPhysics::Update() {
    _rigidbody->MoveRotation(Advance());
}

void TextureArrowMoving::Describe(Fields<TextureArrowMoving>& fields) {
    fields.Add("renderer", &TextureArrowMoving::renderer);
    fields.Add("speed", &TextureArrowMoving::speed);
}

void TextureArrowMoving::Update() {
    // Wrapped to one texture width, so the offset stays small however long the level runs.
    offset = Repeat(offset + speed * Time::Delta(), 1);
    renderer->OwnMaterial().SetTextureOffset("_PaintTex", {offset, 0});
}

}  // namespace level_elements
