/*
 * Small scene behaviours that work by moving, spawning or destroying objects. Start, Awake or
 * OnEnable sets each one going, except CenterPointParent, whose DoCenter is offered as a handler.
 * AutoDestructParticle finds its particles in Awake, and the routine begun in OnEnable relies on
 * that.
 */
#include "level_elements/behaviours/scene_components.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/animate.h"
#include "gameplay/ball/ball_vorn.h"

namespace level_elements {
namespace {

constexpr int kBobLegs = 100;
constexpr float kParticleCheckInterval = 0.5f;
constexpr int kLevelsBelowBall = 5;

}  // namespace

void AnimFloatingObject::Describe(Fields<AnimFloatingObject>& fields) {
    fields.Add("offset", &AnimFloatingObject::offset);
    fields.Add("duration", &AnimFloatingObject::duration);
    fields.Add("delay", &AnimFloatingObject::delay);
}

void AnimFloatingObject::Start() {
    Animate(this)
        .LocalMove(object, -kUp * offset, duration)
        .SetRelative()
        .SetDelay(delay)
        .SetEase(Ease::InOutSine)
        .SetLoops(kBobLegs, Loop::Yoyo);
}

void AutoDestructParticle::Awake() {
    particle = object.Get<ParticleSystem>();
}

void AutoDestructParticle::OnEnable() {
    StartRoutine(CheckIfAlive());
}

// Sleeps before it first looks, so the effect stays for at least half a second. An object without
// a particle system is never hidden.
Routine AutoDestructParticle::CheckIfAlive() {
    if (!particle) co_return;
    do {
        co_await Seconds{kParticleCheckInterval};
    } while (particle->IsAlive());
    Hide();
}

void BallBlockRotation::Start() {
    Ref<Object> ancestor = object.Parent();
    if (!ancestor) return;
    ancestor->Add<ParentLifeCycleConnection>()->OnParentDestroy.Add(this, [this] { object.Destroy(); });
    // Starts at the parent and climbs four more levels, so the fifth ancestor is the one tested
    // for a ball. The subscription above stays with the old parent, which no longer takes this
    // object along once it is reparented.
    for (int level = 1; level < kLevelsBelowBall && ancestor; ++level) ancestor = ancestor->Parent();
    if (ancestor && ancestor->Get<gameplay::BallVorn>()) object.SetParent(ancestor);
}

void CenterPointParent::Describe(Fields<CenterPointParent>& fields) {
    fields.Add("target", &CenterPointParent::target);
    fields.Handler("DoCenter", &CenterPointParent::DoCenter);
}

void CenterPointParent::DoCenter() {
    // Moves before it takes the target as a child, since a child would be carried along.
    object.SetPosition(target->Get<Renderer>()->WorldBounds().center);
    target->SetParent(object);
}

void ElementSpawner::Describe(Fields<ElementSpawner>& fields) {
    fields.Add("elementTemplate", &ElementSpawner::elementTemplate);
}

void ElementSpawner::Spawn() {
    elementTemplate.Instantiate(object)->SetLocalPose({}, {}, Vec3{1});
}

}  // namespace level_elements
