#pragma once

#include <utility>

namespace engine {

// Holds process-wide state that is never destroyed, so that the order of static destruction can't matter.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : value(std::forward<Args>(args)...) {}
    ~Immortal() {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

}  // namespace engine
