#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/prelude.h"

namespace gameplay {

// A trigger that can move the spawn point to a pose of its own.
class Checkpoint : public Component, public ContactListener {
public:
    static void Describe(Fields<Checkpoint>& fields);

    // Where the ball is to respawn. Only its pose is kept once the level is ready.
    Ref<Object> spawnPointObject;
    // From 1, along the course.
    int checkPointNumber = -1;

    virtual void Initialize();

protected:
    void Awake() override;
    void MoveSpawnPointHere() const;

    bool isActive = false;

private:
    Vec3 spawnPosition;
    Quat spawnRotation;
};

}  // namespace gameplay
