#pragma once

#include "engine/core/immortal.h"
#include "engine/scene/world.h"
#include "framework/base_behaviour.h"

namespace framework {

// A plain object that is created on first use and lasts as long as the process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static Immortal<T> _instance;
        return *_instance;
    }

protected:
    Singleton() = default;
};

// A component of which a scene has one, found on demand.
template <class T>
class SingletonMono : public BaseBehaviour {
public:
    static Ref<T> Instance() {
        if (!_instance) _instance = FindComponent<T>();
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

// A component whose first instance survives scene loads; a later one destroys its object at once.
template <class T>
class SingletonDontDestroyMono : public BaseBehaviour {
public:
    static Ref<T> Instance() {
        if (!instance) instance = FindComponent<T>();
        return instance;
    }

protected:
    // In place of Awake and Start. Once any duplicate has destroyed itself, neither runs again for the class.
    virtual void PostAwake() {}
    virtual void PostStart() {}

    void Awake() override {
        InitSingleTon();
        if (!isDestroyed) PostAwake();
    }

    static inline Ref<T> instance;

private:
    void InitSingleTon() {
        if (instance && instance->Id() != Id()) {
            isDestroyed = true;
            object.DestroyNow();
            return;
        }
        instance = static_cast<T*>(this);
        object.KeepAcrossScenes();
    }

    void Start() final {
        if (!isDestroyed) PostStart();
    }

    static inline bool isDestroyed = false;
};

// A persistent singleton that creates its own object when there is none.
template <class T>
class SingletonDontDestroyMonoAuto : public SingletonDontDestroyMono<T> {
public:
    static Ref<T> Instance() {
        Ref<T>& cached = SingletonDontDestroyMono<T>::instance;
        if (!cached) cached = Object::Create(TypeName(typeid(T)))->template Add<T>();
        return cached;
    }
};

// The arena game's way to its managers: the cached component, else the T of the active object of that name.
template <class T>
Ref<T> FindInstance(Ref<T>& instance, std::string_view objectName) {
    if (instance) return instance;
    if (const Ref<Object> parentObject = FindObject(objectName)) instance = parentObject->Get<T>();
    return instance;
}

// The same for a manager that ought to be there.
template <class T>
Ref<T> FindInstanceOrLog(Ref<T>& instance, std::string_view objectName) {
    if (!FindInstance(instance, objectName)) Log::Info("WTF : no instance found for {}", TypeName(typeid(T)));
    return instance;
}

}  // namespace framework
