/*
 * Keeps one list of listeners per event class and finds it by the exact class key, so a listener
 * for a base class doesn't hear derived records. Adding and removing both rely on delegate
 * equality, which keeps a listener from being called twice for one event.
 */
#include "framework/events/base_event_manager.h"

#include "framework/h_log.h"

namespace framework {

void BaseEventManager::AddListener(std::type_index eventClass, const BaseEventDelegate& eventDelegate) {
    if (IsListenerRegistered(eventClass, eventDelegate)) return;
    std::vector<BaseEventDelegate>& listeners = delegateExecuteGroup[eventClass];
    // Listeners that test false are swept only when a new one registers for the same class.
    std::erase_if(listeners, [](const BaseEventDelegate& listener) { return !listener; });
    listeners.push_back(eventDelegate);
}

void BaseEventManager::RemoveListener(std::type_index eventClass, const BaseEventDelegate& eventDelegate) {
    const auto group = delegateExecuteGroup.find(eventClass);
    if (group == delegateExecuteGroup.end() || std::erase(group->second, eventDelegate) == 0) return;
    HLog::Log(fmt::format("EventManager - Remove listenner: {0}", eventClass.name()));
}

bool BaseEventManager::IsListenerRegistered(std::type_index eventClass,
                                            const BaseEventDelegate& eventDelegate) const {
    const auto group = delegateExecuteGroup.find(eventClass);
    return group != delegateExecuteGroup.end() && std::ranges::count(group->second, eventDelegate) > 0;
}

void BaseEventManager::TriggerEvent(std::type_index eventClass, const IEventParameterBase& eventParam) const {
    const auto group = delegateExecuteGroup.find(eventClass);
    if (group == delegateExecuteGroup.end()) return;
    // A copy, since a listener may add or remove listeners, which would invalidate the iteration.
    // One removed during the dispatch still gets its call.
    const std::vector<BaseEventDelegate> listeners = group->second;
    for (const BaseEventDelegate& listener : listeners) listener(eventParam);
}

}  // namespace framework
