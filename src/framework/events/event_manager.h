#pragma once

#include "framework/events/base_event_manager.h"

namespace framework {

// The main game's event bus, for the main thread only:
//
//     EventManager::Instance().AddListener(EventDelegate{this, &Menu::OnLiveChange}, OnObjectDisable);
//     EventManager::Instance().TriggerEvent(OnBallDie{});
//
// Scene listeners are dropped at every scene unload, and are called before the persistent ones.
class EventManager : public Entity {
public:
    static EventManager& Instance();

    EventManager();

    template <class T>
    void AddListener(const EventDelegate<T>& eventDelegate, bool IsDontDestroyOnLoad = false) {
        (IsDontDestroyOnLoad ? dontDestroyEventManager : sceneEventManager)
            .AddListener(typeid(T), eventDelegate);
    }
    // A scene listener that is removed when `onDestroy` is raised: its owner's OnObjectDestroy or
    // OnObjectDisable.
    template <class T>
    void AddListener(const EventDelegate<T>& eventDelegate, Event<>& onDestroy) {
        onDestroy.Add(this, [this, eventDelegate] { RemoveListener(eventDelegate); });
        AddListener(eventDelegate);
    }
    template <class T>
    void RemoveListener(const EventDelegate<T>& eventDelegate) {
        dontDestroyEventManager.RemoveListener(typeid(T), eventDelegate);
        sceneEventManager.RemoveListener(typeid(T), eventDelegate);
    }
    template <class T>
    bool IsListenerRegistered(const EventDelegate<T>& eventDelegate) const {
        return sceneEventManager.IsListenerRegistered(typeid(T), eventDelegate) ||
               dontDestroyEventManager.IsListenerRegistered(typeid(T), eventDelegate);
    }
    void RemoveAllListeners();

    // A listener that throws ends the dispatch, and the error reaches the caller.
    template <std::derived_from<IEventParameterBase> T>
    void TriggerEvent(const T& eventParam) const {
        sceneEventManager.TriggerEvent(typeid(T), eventParam);
        dontDestroyEventManager.TriggerEvent(typeid(T), eventParam);
    }

private:
    void SceneUnLoaded(const std::string& scene);

    BaseEventManager sceneEventManager;
    BaseEventManager dontDestroyEventManager;
};

}  // namespace framework
