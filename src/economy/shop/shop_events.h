#pragma once

#include <string>

#include "framework/events/event_manager.h"

namespace economy {

struct ShopTypes {
    static constexpr int Ball = 0;
};

// The records that shops raise on the event bus.
struct ShopEvents {
    // Another item is in use, or the same one was chosen again.
    struct OnSelectItem : IEventParameterBase {
        std::string key;
        int shopType = ShopTypes::Ball;
    };
};

}  // namespace economy
