#pragma once

#include <map>
#include <typeindex>

#include "framework/prelude.h"

namespace framework {

// Marks a record that can be raised on the event bus. Its exact class is its key. Records stay aggregates:
// `OnLiveChange{.live = 3}`.
struct IEventParameterBase {};

// A listener for records of class T: `EventDelegate{this, &Menu::OnLiveChange}`. Two made from the same
// object and member function are the same listener.
template <std::derived_from<IEventParameterBase> T>
struct EventDelegate : Delegate<const IEventParameterBase&> {
    template <class Owner, class Class>
    EventDelegate(Owner* owner, void (Class::*method)(const T&))
        : Delegate(owner, method, [owner, method](const IEventParameterBase& eventParam) {
              (owner->*method)(static_cast<const T&>(eventParam));
          }) {}
};

// One set of listeners, by event class.
class BaseEventManager {
public:
    using BaseEventDelegate = Delegate<const IEventParameterBase&>;

    // A listener that is already registered stays as it is.
    void AddListener(std::type_index eventClass, const BaseEventDelegate& eventDelegate);
    void RemoveListener(std::type_index eventClass, const BaseEventDelegate& eventDelegate);
    bool IsListenerRegistered(std::type_index eventClass, const BaseEventDelegate& eventDelegate) const;
    void RemoveAllListeners() { delegateExecuteGroup.clear(); }
    // Calls the listeners as they are at this moment, in order of registration.
    void TriggerEvent(std::type_index eventClass, const IEventParameterBase& eventParam) const;

private:
    std::map<std::type_index, std::vector<BaseEventDelegate>> delegateExecuteGroup;
};

}  // namespace framework
