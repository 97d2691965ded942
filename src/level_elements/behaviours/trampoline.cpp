/*
 * Throws a ball that enters the trigger, then plays the sound and bounces the visible top. The
 * physics acts on this object's trigger, while the animation moves only the separate `trampoline`
 * object, so the bounce never alters the throw.
 */
#include "level_elements/behaviours/trampoline.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "gameplay/ball/ball_behaviour.h"

namespace level_elements {
namespace {

constexpr float kBounceHeight = 0.4f;
constexpr float kBounceSeconds = 0.08f;  // each way

}  // namespace

void Trampoline::Describe(Fields<Trampoline>& fields) {
    fields.Add("force", &Trampoline::force);
    fields.Add("trampoline", &Trampoline::trampoline);
}

void Trampoline::Start() {
    if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>()) renderer->Remove();
}

void Trampoline::OnTriggerEnter(Collider& other) {
    if (!gameplay::BallBehaviour::IsBall(other)) return;
    RigidBody& ball = *other.AttachedBody();
    // In the pad's own space y is its up axis. Setting y rather than adding to it makes each throw
    // equal: a ball that falls at -6 leaves at 10, not at 4.
    Vec3 velocity = object.InverseTransformDirection(ball.Velocity());
    velocity.y = force;
    ball.SetVelocity(object.TransformDirection(velocity));
    PlaySound();
    DoAnimation();
}

void Trampoline::PlaySound() {
    const Ref<AudioSource> source = object.GetOrAdd<AudioSource>();
    source->spatialBlend = 1;
    source->spread = 360;
    Audio::PlaySoundTrampoline(source);
}

void Trampoline::DoAnimation() {
    Vec3 rest = trampoline->LocalPosition();
    // The height is remembered at the first bounce. A hit while the top is 0.3 up would otherwise
    // take that for rest and climb to 0.7.
    if (!trampolineInitialY) trampolineInitialY = rest.y;
    rest.y = *trampolineInitialY;
    const auto moveTo = [this](Vec3 end) {
        return Animate(this).LocalMove(trampoline, end, kBounceSeconds).SetEase(Ease::Linear);
    };
    // The old bounce must end first, or two tweens would pull the top to different places.
    animationSeq.Kill();
    animationSeq = Animate(this).InSequence().Append(moveTo(rest + kUp * kBounceHeight)).Append(moveTo(rest));
}

}  // namespace level_elements
