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
    // OnObjectDisable. The action holds one removal step for it, however often it is registered, and the step
    // leaves with the removal, so that an owner that registers at every enable doesn't gather them.
    template <class T>
    void AddListener(const EventDelegate<T>& eventDelegate, Event<>& onDestroy) {
        onDestroy.Remove(RemovalOf(eventDelegate));
        onDestroy.Add(RemovalOf(eventDelegate, [this, eventDelegate, &onDestroy] {
            RemoveListener(eventDelegate);
            onDestroy.Remove(RemovalOf(eventDelegate));
        }));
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
    // A step known by the listener that it removes.
    struct RemovalOf : Delegate<> {
        explicit RemovalOf(const BaseEventManager::BaseEventDelegate& listener, Callback step = {})
            : Delegate(listener.Owner().Get(), listener.Method(), std::move(step)) {}
    };

    void SceneUnLoaded(const std::string& scene);

    BaseEventManager sceneEventManager;
    BaseEventManager dontDestroyEventManager;
};

}  // namespace framework
