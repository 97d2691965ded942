/*
 * Creates the shared bus at the first Instance call and ties it to scene unloading. The
 * constructor subscribes to the unload event, whose handler clears the scene set and leaves the
 * persistent one.
 */
#include "framework/events/event_manager.h"

#include "engine/core/immortal.h"
#include "engine/scene/scenes.h"
#include "framework/h_log.h"

namespace framework {

EventManager& EventManager::Instance() {
    static Immortal<EventManager> instance;
    return *instance;
}

EventManager::EventManager() {
    Scenes::unloaded.Add(this, &EventManager::SceneUnLoaded);
}

void EventManager::RemoveAllListeners() {
    sceneEventManager.RemoveAllListeners();
    dontDestroyEventManager.RemoveAllListeners();
}

void EventManager::SceneUnLoaded(const std::string&) {
    HLog::Log("EVENT-MANAGER--Remove all events on unload scene");
    sceneEventManager.RemoveAllListeners();
}

}  // namespace framework
