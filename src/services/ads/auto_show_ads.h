#pragma once

#include "framework/singletons.h"

namespace services {

// Asks for an interstitial whenever the player has left the screen alone for a while, if the remote
// configuration says so.
class AutoShowAds : public SingletonDontDestroyMono<AutoShowAds> {
private:
    void PostStart() override { DoAutoShowAds(); }
    void Update() override;

    void DoAutoShowAds();
    Routine IEShowAd();
};

}  // namespace services
