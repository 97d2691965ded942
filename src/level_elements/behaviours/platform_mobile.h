#pragma once

#include <vector>

#include "level_elements/behaviours/level_element.h"

namespace engine {
class RigidBody;
}

namespace level_elements {

// A slab that shuttles between two positions for ever, resting at each.
class PlatformMobile : public LevelElement {
public:
    enum class ActionType { none, delay, move, pause };

    static void Describe(Fields<PlatformMobile>& fields);

    // From the slab, in the world's axes. All of these are set before the level is ready.
    Vec3 startPositionOffset, finishPositionOffset;
    float delay = 0;  // before the first move
    float speed = 1;
    float pause = 0;  // at each end
    // Bodies that travel with the slab, and where each is from it.
    std::vector<Ref<RigidBody>> dependencies;
    std::vector<Vec3> dependenciesOffsets;

    // These are known once the level is ready.
    Vec3 StartPosition() const { return startPosition; }
    Vec3 FinishPosition() const { return finishPosition; }
    // One run's seconds; infinite for a slab without speed.
    float MoveDuration() const { return moveDuration; }
    float Period() const { return 2 * (moveDuration + std::max(pause, 0.f)); }
    ActionType CurrentAction() const { return progress.actionCurrent; }
    // Where the slab will be after that much more play. It is worked out step by step.
    Vec3 PositionIn(float seconds) const;

private:
    // How far the slab has got.
    struct Progress {
        ActionType actionCurrent = ActionType::none;
        double actionCurrentStartTime = 0;
        float actionCurrentDuration = 0;
        Vec3 currentPosition;
        Vec3 targetPosition;

        void Begin(ActionType action, float duration, double now);
    };

    void Awake() override;
    void OnLevelReady() override;
    void OnWorldReset() override;
    void FixedUpdate() override;

    float TravelTime(Vec3 from, Vec3 to) const;
    Progress Started(double now) const;
    void Advance(Progress& state, double now, float step) const;
    void BeginFirstRun(Progress& state, double now) const;
    void BeginRunBack(Progress& state, double now) const;
    // Takes the slab and its dependencies there, by a move or by a teleport.
    void Bring(void (RigidBody::*how)(Vec3), Vec3 position);

    Ref<RigidBody> rigidbody;
    Vec3 initialPosition, startPosition, finishPosition;
    float moveDuration = 0;
    Progress progress;
    // The last step taken, from which forecasts count on even while the game is paused.
    double lastStepTime = 0;
    float stepLength = 0.02f;
};

}  // namespace level_elements
