#include "level_elements/behaviours/end_platforms.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/game_global_objects.h"
#include "gameplay/game_manager.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/progress/level_spawner.h"

namespace level_elements {

using namespace gameplay;

void PlatformFinish::Describe(Fields<PlatformFinish>& fields) {
    fields.Add("isSpawnNextLevel", &PlatformFinish::isSpawnNextLevel);
    fields.Add("nextLevelParent", &PlatformFinish::nextLevelParent);
}

void PlatformFinish::Start() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->IsGeneratedNextLevel) return;
    // Only a play of the main game has a next level to show.
    if (isSpawnNextLevel && manager) SpawnNextLevel();
    GameGlobalObjects::FinishLine = object;
}

void PlatformFinish::SpawnNextLevel() {
    // Under this level's root, the copy's pieces would take this level's events for their own, and its finish
    // buttons would lock this level's gate.
    nextLevelParent->SetParent(nullptr);
    // The copy wakes only after it has lost what would change the scene.
    nextLevelParent->SetActive(false);
    const Ref<Object> copy = LevelSpawner::Instance()->GetNextLevelTemplate().Instantiate(
        nextLevelParent->Position(), nextLevelParent->Rotation(), nextLevelParent);
    copy->Get<LevelController>()->RemoveNow();
    for (const std::string_view name : {"Backdrop", "Level Sky"}) {
        if (const Ref<Object> scenery = copy->FindChild(name)) scenery->DestroyNow();
    }
    // It is only to be looked at, wherever it runs.
    for (const Ref<Collider>& collider : copy->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    for (const Ref<RigidBody>& body : copy->GetAllInChildren<RigidBody>()) body->SetKinematic(true);
    GameManager::Instance()->IsGeneratedNextLevel = true;
    nextLevelParent->SetActive(true);
}

void PlatformStart::Start() {
    const Ref<GameManager> manager = GameManager::Instance();
    const bool isInCopy = manager && manager->IsGeneratedNextLevel && !object.GetInParents<LevelController>();
    if (isInCopy && !LevelSpawner::Instance()->isDisable) object.SetActive(false);
}

}  // namespace level_elements
