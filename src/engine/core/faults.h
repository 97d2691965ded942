#pragma once

#include <exception>

#include "engine/core/event.h"

namespace engine {

// The exceptions that left a callback. Each is logged and counted, and the frame goes on.
class Faults {
public:
    // Runs `callback` on behalf of `owner`; false when it threw.
    template <class Function>
    static bool Guard(const Entity& owner, Function&& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            Report(owner, error);
            return false;
        }
    }

    static void Report(const Entity& owner, const std::exception& error);
    static int Count();

    // Carries the line that was logged.
    static inline Event<const std::string&> reported;
};

}  // namespace engine
