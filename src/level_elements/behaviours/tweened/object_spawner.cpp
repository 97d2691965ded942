/*
 * Throws copies of a template from the portal in an endless chain. Start waits out the delay, and
 * StartSequence then waits an interval, spawns and calls itself again. OnDisable breaks the chain
 * at whichever of the two waits it has reached.
 */
#include "level_elements/behaviours/tweened/object_spawner.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/animate.h"

namespace level_elements {

void ObjectSpawner::Describe(Fields<ObjectSpawner>& fields) {
    fields.Add("portal", &ObjectSpawner::portal);
    fields.Add("delay", &ObjectSpawner::delay);
    fields.Add("interval", &ObjectSpawner::interval);
    fields.Add("objectSize", &ObjectSpawner::objectSize);
    fields.Add("objectRotation", &ObjectSpawner::objectRotation);
    fields.Add("objectTemplate", &ObjectSpawner::objectTemplate);
    fields.Add("spawnForce", &ObjectSpawner::spawnForce);
    fields.Add("portalThickness", &ObjectSpawner::portalThickness);
    fields.Add("intervalVariation", &ObjectSpawner::intervalVariation);
    fields.Add("spawningSpeed", &ObjectSpawner::spawningSpeed);
    fields.Add("objectType", &ObjectSpawner::objectType);
    fields.Add("objectOffset", &ObjectSpawner::objectOffset);
    fields.Add("colliders", &ObjectSpawner::colliders);
}

void ObjectSpawner::Start() {
    // The first throw comes after the delay and one interval: with a delay of 2 and an interval of
    // 1, objects appear at about 3, 4 and 5 s.
    Invoke(&ObjectSpawner::StartSequence, delay);
}

void ObjectSpawner::OnDisable() {
    CancelInvoke();
    // Finds the pending wait by the id that StartSequence gave it; without that, a disabled
    // spawner would go on throwing.
    Tweens::Kill(Id());
}

void ObjectSpawner::StartSequence() {
    Animate(this).Wait(interval).SetId(Id()).OnComplete([this] {
        Spawn();
        StartSequence();
    });
}

void ObjectSpawner::Spawn() {
    // As a child it leaves with the level.
    const Ref<Object> thrown = objectTemplate.Instantiate(portal->Position(), objectRotation, object);
    // Set in world terms because the parent's scale would otherwise stretch the object.
    thrown->SetWorldScale(objectSize);
    // An object without a body just appears at the portal. The impulse is divided by the mass, so
    // 5 gives a body of mass 2 a speed of 2.5.
    if (const Ref<RigidBody> body = thrown->Get<RigidBody>())
        body->AddForce(portal->Forward() * spawnForce, ForceMode::Impulse);
}

}  // namespace level_elements
