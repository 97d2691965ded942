#pragma once

#include "framework/prelude.h"

namespace gameplay {

// The pose in which the ball is put back: the level's start, until a checkpoint moves it on.
class SpawnPoint : public Component {
public:
    static inline bool isLevelStart = false;

    // Finds or makes the scene's spawn point. Everything below does this first.
    static void Init();
    static Ref<SpawnPoint> GetInstance();
    static Ref<Object> GetSpawnObject() { return GetInstance()->object; }

    static void SetPosition(Vec3 position, bool atLevelStart);
    static void SetRotation(Quat rotation) { GetSpawnObject()->SetRotation(rotation); }
    // Just above a start marker; without one, at the origin.
    static void SetToLevelStart(Ref<Object> marker);

private:
    static inline Ref<SpawnPoint> instance;
};

}  // namespace gameplay
