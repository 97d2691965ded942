#pragma once

#include <map>
#include <set>

#include "engine/scene/object.h"

namespace engine {

// A forest of objects, with the look-ups and the callback passes over it. The game plays in one world;
// templates rest in another, and each authoring stage has its own.
class World {
public:
    enum class Mode { Play, Authoring, Dormant };

    explicit World(Mode mode) : mode(mode) {}
    ~World();

    // Where new objects go and look-ups search: the open authoring stage, else the world in play.
    static World& Current() { return *CurrentSlot(); }
    // Where templates rest. Nothing in it gets a callback.
    static World& Library();
    static bool IsPlaying() { return Current().mode == Mode::Play; }
    static bool IsAuthoring() { return Current().mode == Mode::Authoring; }

    std::vector<Ref<Object>> Roots() const;
    int ObjectCount() const { return static_cast<int>(objectsByName.size()); }

    // Look-ups see active objects only, in order of creation.
    Ref<Object> Find(std::string_view name) const;
    std::vector<Ref<Object>> FindTagged(std::string_view tag) const;
    std::vector<Component*> FindComponents(bool (*fits)(const Component*), size_t limit) const;

    // For the frame loop. Each pass first starts what is new.
    void RunStarts();
    void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    // Destroys what is due and releases the memory of everything destroyed.
    void EndFrame();
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Destroys every root that isn't kept across scenes, or every root.
    void DestroySceneObjects();
    void DestroyEverything();

private:
    friend class AuthoringStage;
    friend class Component;
    friend class Object;
    friend class TreeBuilder;

    // Orders objects by name, then by age, and finds the oldest of a name.
    struct ByName {
        using is_transparent = void;
        bool operator()(const Object* a, const Object* b) const;
        bool operator()(const Object* a, std::string_view name) const { return a->Name() < name; }
    };
    struct Listed {
        std::uint64_t id;
        Ref<Component> component;
    };
    struct PassList {
        std::vector<Listed> entries;
        bool isSorted = true;
    };

    static World*& CurrentSlot();

    bool SendsCallbacksTo(const Component& component) const;
    void List(Object& object) { objectsByName.insert(&object); }
    void Unlist(Object& object) { objectsByName.erase(&object); }
    void List(Component& component);
    void Unlist(Component& component);
    void Schedule(Component& component);
    void Run(Component::Pass pass, void (Component::*callback)());
    void DestroyAtEndOfFrame(Entity& entity) { doomed.push_back(entity); }
    void ReleaseAtEndOfFrame(std::unique_ptr<Entity> entity) { destroyed.push_back(std::move(entity)); }

    const Mode mode;
    std::set<Object*, ByName> objectsByName;
    std::map<const ComponentClass*, std::map<std::uint64_t, Component*>> componentsByClass;
    std::vector<Listed> unstarted;
    PassList passes[Component::kPassCount];
    std::vector<Ref<Entity>> doomed;
    std::vector<std::unique_ptr<Entity>> destroyed;
    std::vector<std::unique_ptr<Object>> roots;
};

// The oldest active object of that name.
inline Ref<Object> FindObject(std::string_view name) {
    return World::Current().Find(name);
}

// The components of active objects that are a T, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents(size_t limit = SIZE_MAX) {
    const auto fits = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
    std::vector<Ref<T>> matches;
    for (Component* match : World::Current().FindComponents(fits, limit))
        matches.push_back(static_cast<T*>(match));
    return matches;
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> matches = FindComponents<T>(1);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
