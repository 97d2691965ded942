/*
 * Shuttles a slab and its dependent bodies through timed phases kept in a Progress value. Each
 * unpaused step advances that value and passes the new position to the bodies. PositionIn runs the
 * same Advance on a copy, so a forecast follows the rules of real play without touching it. A
 * world reset only teleports the bodies back; the init flag then makes the next unpaused step
 * begin a new Progress.
 */
#include "level_elements/behaviours/platform_mobile.h"

#include <limits>

#include "engine/physics/rigid_body.h"
#include "level_elements/behaviours/step_clocks.h"

namespace level_elements {

void PlatformMobile::Describe(Fields<PlatformMobile>& fields) {
    fields.Add("startPositionOffset", &PlatformMobile::startPositionOffset);
    fields.Add("finishPositionOffset", &PlatformMobile::finishPositionOffset);
    fields.Add("delay", &PlatformMobile::delay);
    fields.Add("speed", &PlatformMobile::speed);
    fields.Add("pause", &PlatformMobile::pause);
    fields.Add("dependencies", &PlatformMobile::dependencies);
    fields.Add("dependenciesOffsets", &PlatformMobile::dependenciesOffsets);
}

void PlatformMobile::Awake() {
    LevelElement::Awake();
    rigidbody = object.Get<RigidBody>();
}

void PlatformMobile::OnLevelReady() {
    initialPosition = object.Position();
    startPosition = initialPosition + startPositionOffset;
    finishPosition = initialPosition + finishPositionOffset;
    moveDuration = TravelTime(startPosition, finishPosition);
}

void PlatformMobile::OnWorldReset() {
    // A teleport rather than a move, and it covers the dependencies too. Started later reads the
    // slab's position from the body.
    Bring(&RigidBody::SetPosition, initialPosition);
}

void PlatformMobile::FixedUpdate() {
    if (IsStepPaused() || !isActive) return;
    lastStepTime = Time::Now();
    stepLength = Time::FixedDelta();
    if (std::exchange(init, false)) progress = Started(lastStepTime);

    // Read before the advance, because the step that ends a run already switches to the next
    // phase, yet its final position must still reach the bodies.
    const bool wasMoving = progress.actionCurrent == ActionType::move;
    Advance(progress, lastStepTime, stepLength);
    if (wasMoving) Bring(&RigidBody::MovePosition, progress.currentPosition);
}

Vec3 PlatformMobile::PositionIn(float seconds) const {
    if (!isActive) return object.Position();
    // While init is set, progress is stale or not yet begun, so the forecast starts from the state
    // that the next step would create.
    Progress future = init ? Started(lastStepTime + stepLength) : progress;
    // One advance for each step of play: 1 second at a step of 0.02 takes 50, so the cost grows
    // with the time asked for. Zero or negative seconds give the present position.
    for (int step = 1; step <= RoundToInt(seconds / stepLength); ++step)
        Advance(future, lastStepTime + step * double{stepLength}, stepLength);
    return future.currentPosition;
}

float PlatformMobile::TravelTime(Vec3 from, Vec3 to) const {
    // Tested before the speed, so equal ends take no time even for a slab that cannot move.
    // Otherwise a speed of zero or less gives an infinite run instead of a division by zero.
    if (NearlyEqual(from, to)) return 0;
    return speed > 0 ? Distance(from, to) / speed : std::numeric_limits<float>::infinity();
}

void PlatformMobile::Progress::Begin(ActionType action, float duration, double now) {
    actionCurrent = action;
    actionCurrentDuration = duration;
    actionCurrentStartTime = now;
}

PlatformMobile::Progress PlatformMobile::Started(double now) const {
    Progress state{.currentPosition = rigidbody->Position(), .targetPosition = startPosition};
    if (delay > 0) {
        state.Begin(ActionType::delay, delay, now);
    } else {
        BeginFirstRun(state, now);
    }
    return state;
}

// Moves first and then checks whether the phase is over, so a run's last step still covers its
// distance. A negative speed counts as zero here, or the slab would back away from its target.
void PlatformMobile::Advance(Progress& state, double now, float step) const {
    if (state.actionCurrent == ActionType::move) {
        state.currentPosition =
            MoveTowards(state.currentPosition, state.targetPosition, step * std::max(speed, 0.f));
    }
    if (!HasPhaseEnded(state.actionCurrentStartTime, state.actionCurrentDuration, now, step)) return;

    switch (state.actionCurrent) {
        case ActionType::none: return state.Begin(ActionType::none, 0, now);
        case ActionType::delay: return BeginFirstRun(state, now);
        case ActionType::move:
            // Snaps to the exact end, so that rounding in the steps cannot build up from run to
            // run.
            state.currentPosition = state.targetPosition;
            // Without a pause the way back begins in this same step.
            return pause > 0 ? state.Begin(ActionType::pause, pause, now) : BeginRunBack(state, now);
        case ActionType::pause: return BeginRunBack(state, now);
    }
}

// A slab that stands elsewhere goes to its start first.
void PlatformMobile::BeginFirstRun(Progress& state, double now) const {
    // The duration is worked out from where the slab stands: 3 units from its start at speed 2,
    // the first run takes 1.5 seconds.
    state.targetPosition = NearlyEqual(state.currentPosition, startPosition) ? finishPosition : startPosition;
    state.Begin(ActionType::move, TravelTime(state.currentPosition, state.targetPosition), now);
}

void PlatformMobile::BeginRunBack(Progress& state, double now) const {
    // The target just reached decides the next one, so the ends alternate. Both directions cover
    // the same distance and share moveDuration.
    state.targetPosition = NearlyEqual(state.targetPosition, startPosition) ? finishPosition : startPosition;
    state.Begin(ActionType::move, moveDuration, now);
}

// The caller picks the RigidBody method, and the slab and its dependencies all go through the same
// one. Each dependency needs an offset at its own index; with too few of them, at() throws.
void PlatformMobile::Bring(void (RigidBody::*how)(Vec3), Vec3 position) {
    (*rigidbody.*how)(position);
    for (size_t i = 0; i < dependencies.size(); ++i)
        (*dependencies[i].*how)(position + dependenciesOffsets.at(i));
}

}  // namespace level_elements
