#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class World;

// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
// Which objects a search of a tree looks at.
enum class Search { ActiveOnly, IncludeInactive };

// A named, placed node of the scene's tree that carries components.
class Object final : public Entity, public Transform {
public:
    // A new active object at its parent's origin, or at the root of the current world.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    Object(World& world, std::string name);
    ~Object() override;

    World& world;
    std::string tag;
    // A promise that the object won't move.
    bool isStatic = false;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    // The names from the root down, joined by "/".
    std::string Path() const;
    std::string Label() const override { return Path(); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    // The object becomes the last child. An empty parent makes it a root.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    // True for the object itself, too.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    // A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    // A direct child, or with "/" a deeper one; active or not.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    // On an active object the component wakes at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(ComponentClass::Of<T>()));
    }
    Component& Add(const ComponentClass& componentClass);

    // The first component that is a T, or empty.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }
    // The object's own components first, then depth first. An object is skipped by its own switch.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        for (const Object* object : Subtree(search)) object->Collect(matches);
        return matches;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        for (const Object* object : Subtree(search)) {
            if (const Ref<T> match = object->Get<T>()) return match;
        }
        return {};
    }
    // On the object itself or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    // For walking the components without a copy; nothing may be added or removed meanwhile.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // This object and its descendants, parents before children.
    std::vector<Object*> Subtree(Search search = Search::IncludeInactive) const;

    // Calls the declared handler of that name on every component that has one.
    void SendMessage(std::string_view handler);

    // Destroys the object and its descendants: at the end of the frame, after scaled seconds, or at once.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    // Makes the object's root survive scene loads, or end with the present scene again.
    void KeepAcrossScenes() { Root().survivesSceneLoads = true; }
    void ReturnToScene() { Root().survivesSceneLoads = false; }

private:
    friend class Component;
    friend class TreeBuilder;
    friend class World;

    using Siblings = std::vector<std::unique_ptr<Object>>;

    const Transform* ParentTransform() const override { return parent; }
    void OnPoseInvalidated() override;

    Siblings& OwningList() const;
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Object> self, Object* newParent);
    // Updates the tree's activity without callbacks, and gives the components that are owed them.
    std::vector<Component*> SwitchActivity();
    void RefreshActivity();
    void NotifyRearranged();
    Component& Construct(const ComponentClass& componentClass);
    void Discard(Component& component);

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    std::string name;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool survivesSceneLoads = false;
    bool isDying = false;
    Object* parent = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
};

// A copy of an object's tree in the current world, named with "(Clone)". The declared fields are copied, and
// references into the tree point into the copy. The first form keeps the local pose.
Ref<Object> Instantiate(const Object& original, Ref<Object> parent = {});
Ref<Object> Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

// The same for the object of a component, giving the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Object> parent = {}) {
    const Ref<Object> copy = Instantiate(original.object, parent);
    return copy ? copy->Get<T>() : nullptr;
}

}  // namespace engine
