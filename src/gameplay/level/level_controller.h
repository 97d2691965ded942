#pragma once

#include "framework/singletons.h"

namespace engine {
class Collider;
}

namespace gameplay {

class CheckpointInstant;
struct GameEnvironment;

// The root of a level. It announces each stage of the level's life to the level's pieces.
class LevelController : public SingletonMono<LevelController> {
public:
    // Carries the level's root. The events are shared by all levels, so a listener compares it with its own.
    using LevelEventHandler = Event<Ref<Object>>;

    static inline LevelEventHandler LevelInPlaceEvent, LevelReadyEvent, LevelFinishResetEvent,
        LevelFinishedBeforeEvent, LevelDestroyEvent;

    static void FireLevelInPlace(Ref<Object> root) { LevelInPlaceEvent(root); }
    static void FireLevelReady(Ref<Object> root) { LevelReadyEvent(root); }
    static void FireLevelFinishReset(Ref<Object> root) { LevelFinishResetEvent(root); }
    static void FireLevelFinishedBefore(Ref<Object> root) { LevelFinishedBeforeEvent(root); }
    static void FireLevelDestroy(Ref<Object> root) { LevelDestroyEvent(root); }

    // Calls back whenever the level that holds the piece is ready.
    static void WhenReady(Component& piece, Callback onReady);

    static void Describe(Fields<LevelController>& fields);

    // In the order of play.
    std::vector<Ref<CheckpointInstant>> CheckPoints;
    Asset<GameEnvironment> environment;
    bool IsBonusMode = false;
    // Enabled when the level starts.
    std::vector<Ref<Collider>> allColliders;

    // At the end of the frame the level is announced as in place, and then as ready.
    void StartLevel() { StartRoutine(StartRoutine()); }
    void SetInPlace() { FireLevelInPlace(object); }
    void SetReady() { FireLevelReady(object); }
    // Puts up the level's sky.
    void ChangeEnvironment();
    // Gathers the checkpoints, unless the level's author has listed them.
    void CacheCheckPoints();
    // For authoring: numbers the checkpoints by their depth in the placement tree, then by distance.
    void OrderCheckpoints();

    Ref<Object> GetStartObject() const;
    Ref<Object> GetFinishObject() const;
    // From the start to the finish in a straight line; -1 when either is missing.
    float GetLength() const;
    // Logs a countdown of three seconds.
    Routine StartCounter(std::string message);

private:
    using Component::StartRoutine;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine StartRoutine();

    // What an optimising tool noted about the level; the game reads none of it.
    bool optimized = false;
    std::vector<Ref<Object>> allCombinedObjects, allModifiedObjects;
    Ref<Object> boxCollidersParent, boxCollidersSlipperyParent, capsuleCollidersParent, sphereCollidersParent;
    int cacheObjectCount = 0;
};

}  // namespace gameplay
