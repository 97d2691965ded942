#pragma once

#include <string>

#include "framework/prelude.h"

namespace engine {
class Text;
}

namespace economy {

// A test panel's label that shows the lives, with handlers for buttons that try sharing and ads.
class EconomyTestLabel : public Component {
public:
    static void Describe(Fields<EconomyTestLabel>& fields);

    void PostToFB();
    void PostToTwitter();
    void PostToOther();
    void ShowInterstitialAd();
    void ShowRewardedAd();

    void UpdateHeader(int livesDelta);
    void UpdateLabel();

private:
    void Awake() override;
    void Update() override;

    Ref<Text> text;
    std::string header;
};

// Listens to the lives, as a place for a breakpoint.
class EconomyTester : public Component {
    void Start() override;
    void LivesChanged(int /*deltaLives*/) {}
};

}  // namespace economy
