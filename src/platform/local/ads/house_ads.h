#pragma once

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/text.h"
#include "platform/ads.h"

namespace platform {

// Shows a tip on play: each time it is enabled, the next one of the list.
class HouseTip : public engine::Component {
public:
    static void Describe(engine::Fields<HouseTip>& fields);

private:
    void OnEnable() override;

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> heading;
    engine::Ref<engine::Text> body;
};

// A full-screen house ad. Its close button and the back key close it at any time.
class HouseCard : public engine::ScreenCover {
public:
    static void Describe(engine::Fields<HouseCard>& fields);

    // Empty, and nothing is shown, while another card is up or when the settings make shows fail.
    static engine::Ref<HouseCard> Open(AdFormat format);
    static engine::Ref<HouseCard> OnScreen() { return Current().As<HouseCard>(); }

    AdFormat Format() const { return format; }
    bool IsWatched() const { return secondsShown + engine::kTimeTolerance >= watchSeconds; }

    engine::Ref<engine::Button> buttonClose;
    engine::Event<> watched;
    engine::Event<> closed;

private:
    void UpdateCover() override;
    void ShowCountdown();
    void Close();

    engine::Ref<engine::FadeGroup> fade;
    engine::Ref<engine::Object> rays;
    // Only a card that pays a reward has these.
    float watchSeconds = 0;
    engine::Ref<engine::Object> countdown;
    engine::Ref<engine::Text> countdownLabel;
    engine::Ref<engine::Image> countdownFill;
    engine::Ref<engine::Object> buttonClaim;

    AdFormat format{};
    double secondsShown = 0;
};

}  // namespace platform
