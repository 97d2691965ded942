/*
 * Eases a ball out of its launcher and then leaves it to physics. Shot holds it kinematic while a
 * tween moves it, and Release frees it with a push when the tween completes. Update meanwhile
 * measures the fall and ends it. The tween is killed on vanishing and when the level is destroyed,
 * as its callback uses this object.
 */
#include "level_elements/behaviours/launchers/brolvex.h"

#include "engine/physics/collider.h"
#include "engine/tween/animate.h"
#include "gameplay/level/level_controller.h"

namespace level_elements {
namespace {

constexpr float kEaseOutDistance = 1.1f;
constexpr float kEaseOutSeconds = 0.3f;
constexpr float kReleaseSpeed = 2;

}  // namespace

void Brolvex::Describe(Fields<Brolvex>& fields) {
    fields.Add("destroyYLimit", &Brolvex::destroyYLimit);
}

void Brolvex::Start() {
    gameplay::LevelController::LevelDestroyEvent.Add(this, [this](auto&&...) { moveTween.Kill(); });
}

void Brolvex::Shot(Vec3 start) {
    if (isAlive) return;
    rigidbody->SetKinematic(true);
    rigidbody->maxAngularVelocity = 20;
    Launch(start);
    StartRoutine(EaseOut(start + object.Forward() * kEaseOutDistance));
}

Routine Brolvex::EaseOut(Vec3 end) {
    co_await NextFrame{};
    co_await EndOfFrame{};
    moveTween = Animate(this).Move(object, end, kEaseOutSeconds).SetEase(Ease::InSine).OnComplete([this] {
        Release();
    });
}

void Brolvex::Release() {
    renderer->SetCastsShadows(true);
    rigidbody->SetKinematic(false);
    // The push must follow the switch from kinematic, since a kinematic body doesn't respond to
    // forces.
    rigidbody->AddForce(object.Forward() * kReleaseSpeed, ForceMode::VelocityChange);
}

void Brolvex::Update() {
    if (!isAlive) return;
    // With a limit of -100, a height of -80 is a share of 0.8: the ball is at 0.8 of its size and
    // no longer collides.
    const float height = object.Position().y - startPosition.y;
    if (height < destroyYLimit) {
        Vanish();
    } else if (destroyYLimit < 0 && ShrinkAt(height / destroyYLimit)) {
        object.Get<Collider>()->SetEnabled(false);
    }
}

void Brolvex::Vanish() {
    moveTween.Kill();
    Projectile::Vanish();
}

}  // namespace level_elements
