/*
 * Keeps the registry of component classes by name and drives each component's life cycle.
 * Enabling, disabling and shutting down only change a flag; Reconcile then compares the flags with
 * what was last sent and makes the callbacks that are due. Shutdown adds OnDestroy after that.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/faults.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::map<std::string, const ComponentClass*, std::less<>>& Registered() {
    static std::map<std::string, const ComponentClass*, std::less<>> classes;
    return classes;
}

Object& Required(Object* object) {
    if (!object) throw std::logic_error{"a component is made by Object::Add"};
    return *object;
}

}  // namespace

void ComponentClasses::Register(const std::string& name, const ComponentClass& info) {
    // An existing entry is kept by emplace, so registering the same class twice is harmless, while
    // a different one under that name throws.
    if (Registered().emplace(name, &info).first->second != &info) {
        throw std::logic_error{"two component classes are registered as " + name};
    }
}

const ComponentClass* ComponentClasses::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

std::vector<const ComponentClass*> ComponentClasses::All() {
    std::vector<const ComponentClass*> classes;
    for (const auto& [name, info] : Registered()) classes.push_back(info);
    return classes;
}

// Takes the pending object and clears the slot, so a component constructed without one throws
// instead of joining the previous object.
Component::Component() : object(Required(std::exchange(objectUnderConstruction, nullptr))) {}

std::string Component::Label() const {
    return object.Path() + " (" + componentClass->name + ")";
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Reconcile();
}

void Component::Remove() {
    object.world.DestroyAtEndOfFrame(*this);
}

void Component::RemoveNow() {
    if (isDying) return;
    Shutdown();
    object.Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::Reconcile() {
    if (!object.world.SendsCallbacksTo(*this)) return;
    // Any callback may flip the switches again, so each step looks at them afresh.
    const auto isActive = [this] { return object.IsActiveInHierarchy() && !isDying; };
    if (isActive() && !isAwake) {
        // Set before the call, so that a SetEnabled inside Awake, which comes back here, doesn't
        // send Awake again.
        isAwake = true;
        Call(&Component::Awake);
    }
    if (!isActive()) StopAllRoutines();

    // Read after Awake on purpose: if Awake calls SetEnabled(false), this is false and OnEnable
    // isn't sent.
    const bool shouldRun = isActive() && isEnabled;
    if (isRunning == shouldRun) return;
    // Also set before its callback: SetEnabled(false) inside OnEnable then finds the component
    // running and sends OnDisable at once.
    isRunning = shouldRun;
    if (isRunning) object.world.Schedule(*this);
    Call(isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    Faults::Guard(*this, [&] { (this->*callback)(); });
}

void Component::Shutdown() {
    // The dying flag makes Reconcile see the component as inactive, which ends its routines and
    // sends OnDisable if it was running, before OnDestroy.
    if (std::exchange(isDying, true)) return;
    Reconcile();
    if (isAwake) Call(&Component::OnDestroy);
}

}  // namespace engine
