/*
 * Subscribes an element to the level-ready and world-reset events and turns them into calls of its
 * two hooks.
 */
#include "level_elements/behaviours/level_element.h"

#include "framework/events/global_event_manager.h"
#include "gameplay/level/level_controller.h"

namespace level_elements {

void LevelElement::Awake() {
    gameplay::LevelController::LevelReadyEvent.Add(this, [this](Ref<Object> root) {
        // The event carries the root of the level that is ready, and elements under another root
        // ignore it.
        if (root != object.Root()) return;
        isActive = true;
        OnLevelReady();
    });
    GlobalEventManager::WorldResetEvent.Add(this, [this] {
        // Set even while the element is inactive, when the hook itself is skipped.
        init = true;
        if (isActive) OnWorldReset();
    });
}

}  // namespace level_elements
