#pragma once

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace engine {
class Collider;
}

namespace level_elements {

// Throws an object out of its portal at intervals. What it throws must remove itself, as DestroyOnFall does.
class ObjectSpawner : public Component {
public:
    enum class ObjectType { ball, box };

    static void Describe(Fields<ObjectSpawner>& fields);

    Ref<Object> portal;
    float delay = 0;
    float interval = 1;
    Vec3 objectSize{1};
    Quat objectRotation;
    Template objectTemplate;
    float spawnForce = 5;  // an impulse

    // Kept with imported levels; these change nothing.
    float portalThickness = 0;
    float intervalVariation = 0;
    float spawningSpeed = 0;
    ObjectType objectType = ObjectType::ball;
    Vec3 objectOffset;
    std::vector<Ref<Collider>> colliders;
    bool isActive = false;
    float startTime = 0;
    bool running = false;
    float lastIntervalTime = 0;
    float nextDuration = 0;

private:
    void Start() override;
    void OnDisable() override;

    void StartSequence();
    void Spawn();
};

}  // namespace level_elements
