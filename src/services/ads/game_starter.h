#pragma once

#include "framework/scene_loader.h"

namespace services {

// Leads from the start scene to the game, and may ask for an interstitial once the loading screen has gone.
class GameStarter : public SceneRequest {
    void Start() override;
};

}  // namespace services
