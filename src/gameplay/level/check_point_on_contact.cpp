/*
 * Activates a checkpoint some time after the ball enters, provided nothing has gone wrong since.
 * The entry starts a routine that waits out the delay and then any time in the air; a ball reset
 * or the level's end clears willActivate, which the routine checks last.
 */
#include "gameplay/level/check_point_on_contact.h"

#include "engine/render/mesh_renderer.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/level/level_end.h"

namespace gameplay {

void CheckPointOnContact::Describe(Fields<CheckPointOnContact>& fields) {
    fields.Inherit<Checkpoint>();
    fields.Add("activationDelay", &CheckPointOnContact::activationDelay);
    fields.Add("useDelay", &CheckPointOnContact::useDelay);
}

void CheckPointOnContact::Awake() {
    Checkpoint::Awake();
    BallBehaviour::BallResetEvent.Add(this, [this] { willActivate = false; });
    LevelEnd::LevelEndEnterEvent.Add(this, [this](Ref<Object>) { willActivate = false; });
}

void CheckPointOnContact::Start() {
    // The box is drawn only for the level's author.
    if (const Ref<MeshRenderer> box = object.Get<MeshRenderer>()) box->Remove();
    if (!BallBehaviour::GetInstance()) object.Get<Collider>()->SetEnabled(false);
}

void CheckPointOnContact::OnTriggerEnter(Collider& other) {
    if (isActive && BallBehaviour::IsBall(other)) StartRoutine(ActivateCO());
}

Routine CheckPointOnContact::ActivateCO() {
    willActivate = true;
    if (useDelay) co_await Seconds{activationDelay};
    while (BallBehaviour::GetInstance()->isAirborne) co_await NextFrame{};
    // Overlapping passes share the flag, and the first to finish takes it. With entries at 0 s and
    // 1 s and the ball grounded, the first activates at 1.2 s and the second finds nothing at 2.2
    // s.
    if (std::exchange(willActivate, false)) Activate();
}

void CheckPointOnContact::Activate() {
    MoveSpawnPointHere();
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

}  // namespace gameplay
