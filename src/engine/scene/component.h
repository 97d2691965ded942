#pragma once

#include <memory>
#include <string>

#include "engine/core/text.h"
#include "engine/scene/field_types.h"
#include "engine/scene/routine.h"
#include "engine/scene/timers.h"

namespace engine {

class Object;

// What the engine knows of a component class.
struct ComponentClass {
    std::string name;
    bool runsInAuthoring;
    std::unique_ptr<Component> (*create)();
    FieldList (*fieldsOf)(const Component&);
    // True for a component of this class, or of one derived from it.
    bool (*includes)(const Component&);

    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass info{
            TypeName(typeid(T)),
            T::kRunsInAuthoring,
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component& component) { return FieldsOf(static_cast<const T&>(component)); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        };
        return info;
    }
};

// The component classes that files can name.
class ComponentClasses {
public:
    template <class... Types>
    static void Register() {
        (Register(ComponentClass::Of<Types>().name, ComponentClass::Of<Types>()), ...);
    }
    // For a class whose own name is taken by another.
    static void Register(const std::string& name, const ComponentClass& info);

    // Null for an unknown name.
    static const ComponentClass* Find(std::string_view name);
    static std::vector<const ComponentClass*> All();
};

// Behaviour and data attached to a scene object. Made only by Object::Add, by cloning, or from a file.
class Component : public Entity {
public:
    // A class that sets this gets its callbacks in authoring mode too.
    static constexpr bool kRunsInAuthoring = false;

    Component();

    Object& object;

    const ComponentClass& Class() const { return *componentClass; }
    FieldList DeclaredFields() const { return componentClass->fieldsOf(*this); }
    std::string Label() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning; }
    bool IsAwake() const { return isAwake; }

    // Destroys this component alone: at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    // Runs the first step at once. Routines end when the object is deactivated; on an inactive one none
    // starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls of the component's own member functions, on scaled time.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        InvokeRepeating(method, delay, 0);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval) {
        Timers::Start(Timers::Clock::Scaled, delay, interval, {static_cast<T*>(this), method});
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) {
        return Timers::IsPending({static_cast<T*>(this), method});
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        Timers::Cancel({static_cast<T*>(this), method});
    }
    // Cancels every delayed call and timer that this component owns.
    void CancelInvoke() { Timers::CancelAll(this); }

protected:
    // Once, when the object is first active, enabled or not. The fields of its whole template are set by
    // then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first FixedUpdate and Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after Awake. Handles to the component and its object still work.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // While running: the world pose or scale has changed for the first time since it was last read.
    virtual void OnMoved() {}
    // While running: the object or an ancestor has a new parent, or the object a new layer.
    virtual void OnRearranged() {}

private:
    friend class Object;
    friend class TreeBuilder;
    friend class World;

    enum Pass { kFixedUpdate, kUpdate, kLateUpdate, kPassCount };

    // A component that doesn't override one of these leaves that pass at its first call, and costs nothing
    // after.
    virtual void FixedUpdate() { sitsOut[kFixedUpdate] = true; }
    virtual void Update() { sitsOut[kUpdate] = true; }
    virtual void LateUpdate() { sitsOut[kLateUpdate] = true; }

    // Sends the callbacks that bring the component in line with its own and its object's switches.
    void Reconcile();
    void Call(void (Component::*callback)());
    void Shutdown();

    static inline Object* objectUnderConstruction = nullptr;

    const ComponentClass* componentClass = nullptr;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool hasRoutines = false;
    bool isDying = false;
    bool sitsOut[kPassCount] = {};
    bool isListed[kPassCount] = {};
};

}  // namespace engine
