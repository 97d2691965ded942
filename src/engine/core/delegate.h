#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>

#include "engine/core/entity.h"

namespace engine {

using Callback = std::function<void()>;

// The identity of a member function, comparable across classes and signatures.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodId&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

// A function tied to an owner: once the owner is gone, calling it does nothing.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <std::derived_from<Entity> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Owner* owner, Method method)
        : owner(owner),
          method(method),
          function([owner, method](Args... args) { (owner->*method)(args...); }) {}

    Delegate(Entity* owner, std::function<void(Args...)> function)
        : owner(owner), function(std::move(function)) {}

    explicit operator bool() const { return owner && function; }
    void operator()(Args... args) const {
        if (*this) function(args...);
    }
    Ref<Entity> Owner() const { return owner; }
    MethodId Method() const { return method; }

    // The same member function of the same object. Closures have no identity and equal nothing.
    bool operator==(const Delegate& other) const {
        return owner == other.owner && method == other.method && method != MethodId{};
    }

protected:
    // For a wrapper around a member function that keeps that function's identity.
    Delegate(Entity* owner, MethodId method, std::function<void(Args...)> function)
        : owner(owner), method(method), function(std::move(function)) {}

private:
    Ref<Entity> owner;
    MethodId method;
    std::function<void(Args...)> function;
};

// The function as a plain callback that does nothing once its owner is gone: for handing a closure that
// captures `this` to something that may live longer.
inline Callback WhileAlive(Entity* owner, Callback function) {
    return Delegate<>{owner, std::move(function)};
}

}  // namespace engine
