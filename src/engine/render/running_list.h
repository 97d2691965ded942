#pragma once

#include <vector>

#include "engine/core/immortal.h"

namespace engine {

// The components of a class that are between OnEnable and OnDisable, in the order in which they were enabled.
template <class T>
std::vector<T*>& RunningList() {
    static Immortal<std::vector<T*>> list;
    return *list;
}

}  // namespace engine
