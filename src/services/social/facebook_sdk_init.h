#pragma once

#include "framework/prelude.h"

namespace services {

// Starts the social service and tells it that the game was opened. The game goes on without it if it fails.
class FacebookSDKInit : public Component {
    void Start() override;
    void OnInitialized();
    void OnGameShown(bool /*isShown*/) {}
};

}  // namespace services
