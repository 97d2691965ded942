#pragma once

#include "engine/scene/template.h"
#include "framework/events/event_manager.h"

namespace gameplay {

// The records that the main game raises on the event bus.
struct GameEvents {
    // The player starts the level from the home menu.
    struct OnGameStart : IEventParameterBase {};
    // The ball has fallen, and is about to respawn.
    struct OnBallDie : IEventParameterBase {};
    // The run's lives were assigned, even if to the same number.
    struct OnLiveChange : IEventParameterBase {
        int total = 0;
    };
    struct OnBallActiveCheckPoint : IEventParameterBase {};
    struct OnBallConsumeCoin : IEventParameterBase {};
    struct OnGameFinish : IEventParameterBase {};
    // The last life is gone.
    struct OnGameLose : IEventParameterBase {};
    // The lives were refilled after a loss.
    struct OnGameRevive : IEventParameterBase {};
    // The ball touches a zone that gives away a skin.
    struct OnClaimFreeBallZone : IEventParameterBase {
        Template skinTemplate;
    };
    // An item is selected in the skin shop.
    struct OnShopPreviewBall : IEventParameterBase {
        Template skinTemplate;
    };
};

}  // namespace gameplay
