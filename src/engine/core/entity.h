#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Entity;

// Names an entity for as long as it lives. Slots are reused, so a handle also remembers the generation.
struct EntitySlot {
    Entity* entity = nullptr;
    std::atomic<std::uint64_t> generation = 0;
};

// Anything that a Ref can point at and that can own subscriptions, timers and tweens. Scene objects and
// components are entities; a plain class becomes one by deriving. Made and destroyed on the main thread.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Expire(); }

    // The owner of what lasts as long as the program.
    static Entity& Process();

    // Unique, and rising in order of creation.
    std::uint64_t Id() const { return id; }
    bool IsAlive() const { return slot->generation.load(std::memory_order_relaxed) == id; }
    // How error reports name this entity.
    virtual std::string Label() const;

protected:
    // Empties every Ref to this entity, ahead of the release of its memory.
    void Expire();

private:
    template <class>
    friend class Ref;

    std::uint64_t id;
    EntitySlot* slot;
};

// Thrown when something that is absent or destroyed is used.
class MissingReference : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

// A handle that reads as empty once its target is destroyed. Using an empty one throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (const Entity* entity = target) {
            slot = entity->slot;
            generation = entity->id;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : slot(other.slot), generation(other.generation) {}

    explicit operator bool() const {
        return slot && slot->generation.load(std::memory_order_relaxed) == generation;
    }
    // Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *static_cast<T*>(slot->entity);
    }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }
    Ref<Entity> AsEntity() const { return Target(); }

    // All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    template <class>
    friend class Ref;

    Entity* Target() const { return *this ? slot->entity : nullptr; }

    const EntitySlot* slot = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace engine
